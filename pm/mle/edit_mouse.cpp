// The edit control's mouse: clicks place the cursor (also when a program sends them), drags
// select, a double click selects a word, the wheel scrolls, and the scroll bars work.
#include <algorithm>
#include <optional>

#include "pm/core/messages.h"
#include "pm/mle/edit_window.h"
#include "pm/mle/word_motion.h"

namespace pm::mle {
namespace {

struct Cell {
    int col = 0;
    int row = 0;
};

// The cell of a mouse message's point, in the control's own cells.
Cell cell_of(EditWindow& e, MPARAM mp1) {
    POINTL pt{static_cast<SHORT>(SHORT1FROMMP(mp1)), static_cast<SHORT>(SHORT2FROMMP(mp1))};
    Cell c;
    window_point_to_cell(e.hwnd, pt, c.col, c.row);
    CellRect own = screen_cells(e.hwnd);
    return {c.col - own.col, c.row - own.row};
}

// The text position under a cell; cells outside the text area count as its nearest cell, so
// a point on the border (or beyond the control) lands in the first or last visible line.
std::size_t position_at(EditWindow& e, const EditLayout& layout, Cell c) {
    const TextBuffer& text = e.model.text();
    int row = std::clamp(c.row - layout.text.row, 0, std::max(layout.text.rows - 1, 0));
    int col = std::clamp(c.col - layout.text.col, 0, std::max(layout.text.cols - 1, 0));
    std::size_t line = std::min(e.view.first_line() + static_cast<std::size_t>(row), text.line_count() - 1);
    return pos_at_column(text, line, e.view.first_col() + static_cast<std::size_t>(col), e.view.tab_cols());
}

void scroll_vertically(EditWindow& e, long lines) {
    e.view.scroll_lines(lines, e.model.text().line_count());
    repaint(e);
}

void scroll_horizontally(EditWindow& e, long cols) {
    e.view.scroll_cols(cols, text_width(e) + 1);
    repaint(e);
}

// One of the two bars as it stands now.
ScrollBar bar_of(EditWindow& e, const EditLayout& layout, bool vertical) {
    const CellRect& rect = vertical ? layout.vertical_bar : layout.horizontal_bar;
    return ScrollBar(vertical ? rect.rows : rect.cols, vertical ? vertical_range(e) : horizontal_range(e));
}

// The cell along a bar that a point of the control falls on.
int bar_index(const EditLayout& layout, Cell c, bool vertical) {
    return vertical ? c.row - layout.vertical_bar.row : c.col - layout.horizontal_bar.col;
}

void scroll_bar_to(EditWindow& e, std::optional<long> position) {
    if (!position) return;
    const ScrollRange range = e.scrolling_vertical ? vertical_range(e) : horizontal_range(e);
    if (e.scrolling_vertical) {
        scroll_vertically(e, *position - range.position);
    } else {
        scroll_horizontally(e, *position - range.position);
    }
}

// A press on a scroll bar; answers whether the cell was on one.
bool press_bar(EditWindow& e, const EditLayout& layout, Cell c) {
    const bool vertical = layout.vertical_bar.contains(c.col, c.row);
    if (!vertical && !layout.horizontal_bar.contains(c.col, c.row)) return false;
    const ScrollBar bar = bar_of(e, layout, vertical);
    const long page = vertical ? static_cast<long>(e.view.rows()) : static_cast<long>(e.view.cols());
    e.scrolling_vertical = vertical;
    const std::optional<long> position = e.scrolling.press(e.hwnd, bar, bar_index(layout, c, vertical), page);
    scroll_bar_to(e, position);
    return true;
}

// How often a selecting drag held beyond the text scrolls on, as a held scroll-bar arrow does.
constexpr ULONG kDragRepeatMs = 50;

// Which way the text scrolls toward a pointer beyond its edge (0: within).
int beyond(int at, int first, int count) {
    if (at < first) return -1;
    return at >= first + count ? 1 : 0;
}

// Drags the selection to the pointer: one step toward it when it is beyond the text, and again
// on the timer while it stays there.
void drag_to(EditWindow& e, const EditLayout& layout, Cell c) {
    e.drag_col = c.col;
    e.drag_row = c.row;
    const int down = beyond(c.row, layout.text.row, layout.text.rows);
    const int right = beyond(c.col, layout.text.col, layout.text.cols);
    if (down != 0) scroll_vertically(e, down);
    if (right != 0) scroll_horizontally(e, right);
    move_cursor(e, position_at(e, layout, c), true);
    const HAB hab = WinQueryAnchorBlock(e.hwnd);
    if (down != 0 || right != 0)
        WinStartTimer(hab, e.hwnd, kDragScrollTimer, kDragRepeatMs);
    else
        WinStopTimer(hab, e.hwnd, kDragScrollTimer);
}

void button_down(EditWindow& e, MPARAM mp1, MPARAM mp2) {
    if (WinQueryFocus(HWND_DESKTOP) != e.hwnd) WinSetFocus(HWND_DESKTOP, e.hwnd);
    const EditLayout layout = sync_layout(e);
    const Cell c = cell_of(e, mp1);
    if (press_bar(e, layout, c)) return;
    const bool extend = SHORT2FROMMP(mp2) & KC_SHIFT;
    e.has_goal = false;
    move_cursor(e, position_at(e, layout, c), extend);
    e.selecting = true;
    set_capture(e.hwnd);
}

void mouse_move(EditWindow& e, MPARAM mp1) {
    const EditLayout layout = sync_layout(e);
    const Cell c = cell_of(e, mp1);
    if (e.selecting) {
        drag_to(e, layout, c);
    } else if (e.scrolling.active()) {
        const bool vertical = e.scrolling_vertical;
        const bool over = (vertical ? layout.vertical_bar : layout.horizontal_bar).contains(c.col, c.row);
        scroll_bar_to(e, e.scrolling.move(bar_of(e, layout, vertical), bar_index(layout, c, vertical), over));
    }
}

void button_up(EditWindow& e) {
    e.scrolling.release(e.hwnd);
    if (e.selecting) WinStopTimer(WinQueryAnchorBlock(e.hwnd), e.hwnd, kDragScrollTimer);
    e.selecting = false;
    if (capture() == e.hwnd) set_capture(0);
}

void double_click(EditWindow& e, MPARAM mp1) {
    const EditLayout layout = sync_layout(e);
    const Cell c = cell_of(e, mp1);
    if (press_bar(e, layout, c)) return;
    WordRange word = word_at(e.model.text(), position_at(e, layout, c));
    e.model.select(word.begin, word.end);
    cursor_moved(e);
    offer_selection(e);
}

// The middle button pastes the primary selection where it points.
void paste_at(EditWindow& e, MPARAM mp1) {
    if (WinQueryFocus(HWND_DESKTOP) != e.hwnd) WinSetFocus(HWND_DESKTOP, e.hwnd);
    const EditLayout layout = sync_layout(e);
    const Cell c = cell_of(e, mp1);
    if (layout.vertical_bar.contains(c.col, c.row) || layout.horizontal_bar.contains(c.col, c.row)) return;
    e.has_goal = false;
    const std::optional<std::string> text = primary_text();
    if (e.read_only || !text || text->empty()) return;
    move_cursor(e, position_at(e, layout, c), false);
    paste_text(e, text);
}

}  // namespace

void repeat_scroll(EditWindow& e) {
    const EditLayout layout = sync_layout(e);
    scroll_bar_to(e, e.scrolling.repeat(e.hwnd, bar_of(e, layout, e.scrolling_vertical)));
}

void repeat_drag(EditWindow& e) {
    if (!e.selecting) {
        WinStopTimer(WinQueryAnchorBlock(e.hwnd), e.hwnd, kDragScrollTimer);
        return;
    }
    drag_to(e, sync_layout(e), {e.drag_col, e.drag_row});
}

MRESULT edit_mouse(EditWindow& e, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_BUTTON1DOWN:
            button_down(e, mp1, mp2);
            break;
        case WM_BUTTON1UP:
            button_up(e);
            break;
        case WM_BUTTON1DBLCLK:
            double_click(e, mp1);
            break;
        case WM_BUTTON3DOWN:
            paste_at(e, mp1);
            break;
        case WM_MOUSEMOVE:
            if (!e.selecting && !e.scrolling.active()) return WinDefWindowProc(e.hwnd, msg, mp1, mp2);
            mouse_move(e, mp1);
            break;
        case WM_MOUSEWHEEL:
            sync_layout(e);
            scroll_vertically(e, -static_cast<SHORT>(SHORT1FROMMP(mp2)));
            break;
        default:
            return WinDefWindowProc(e.hwnd, msg, mp1, mp2);
    }
    return MRFROMLONG(TRUE);
}

}  // namespace pm::mle
