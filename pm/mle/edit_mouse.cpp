// The edit control's mouse: clicks place the cursor (also when a program sends them), drags
// select, a double click selects a word, the wheel scrolls, and the scroll bars work.
#include <algorithm>

#include "pm/core/messages.h"
#include "pm/mle/edit_window.h"
#include "pm/mle/scroll_bar.h"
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

constexpr ULONG kFirstRepeatMs = 400;  // a held press repeats after this long
constexpr ULONG kRepeatMs = 50;        // and then this often

// The part of a bar under a cell, and its index in the bar.
ScrollPart bar_part(EditWindow& e, const EditLayout& layout, Cell c, bool vertical, int* index = nullptr) {
    const CellRect& rect = vertical ? layout.vertical_bar : layout.horizontal_bar;
    if (!rect.contains(c.col, c.row)) return ScrollPart::None;
    const int i = vertical ? c.row - rect.row : c.col - rect.col;
    if (index) *index = i;
    return ScrollBar(vertical ? rect.rows : rect.cols, vertical ? vertical_range(e) : horizontal_range(e))
        .part_at(i);
}

// Scrolls as pressing an arrow or the track does.
void step(EditWindow& e, ScrollPart part, bool vertical) {
    const long page = static_cast<long>(vertical ? e.view.rows() : e.view.cols());
    long delta = 0;
    switch (part) {
        case ScrollPart::LineBack:
            delta = -1;
            break;
        case ScrollPart::LineForward:
            delta = 1;
            break;
        case ScrollPart::PageBack:
            delta = -page;
            break;
        case ScrollPart::PageForward:
            delta = page;
            break;
        default:
            return;
    }
    if (vertical) {
        scroll_vertically(e, delta);
    } else {
        scroll_horizontally(e, delta);
    }
}

// A press on a scroll bar; answers whether the cell was on one. A press on an arrow or the
// track scrolls at once and again while it is held there; one on the thumb drags it.
bool press_bar(EditWindow& e, const EditLayout& layout, Cell c) {
    const bool vertical = layout.vertical_bar.contains(c.col, c.row);
    if (!vertical && !layout.horizontal_bar.contains(c.col, c.row)) return false;
    int index = 0;
    const ScrollPart part = bar_part(e, layout, c, vertical, &index);
    if (part == ScrollPart::None) return true;
    set_capture(e.hwnd);
    if (part == ScrollPart::Thumb) {
        const CellRect& rect = vertical ? layout.vertical_bar : layout.horizontal_bar;
        e.drag = vertical ? Drag::VerticalThumb : Drag::HorizontalThumb;
        e.drag_grab =
            index - 1 -
            ScrollBar(vertical ? rect.rows : rect.cols, vertical ? vertical_range(e) : horizontal_range(e))
                .thumb_start();
        return true;
    }
    e.drag = Drag::Repeat;
    e.repeat_part = part;
    e.repeat_vertical = vertical;
    e.pointer_col = c.col;
    e.pointer_row = c.row;
    step(e, part, vertical);
    WinStartTimer(WinQueryAnchorBlock(e.hwnd), e.hwnd, kScrollRepeatTimer, kFirstRepeatMs);
    return true;
}

void drag_thumb(EditWindow& e, const EditLayout& layout, Cell c) {
    const bool vertical = e.drag == Drag::VerticalThumb;
    const CellRect& rect = vertical ? layout.vertical_bar : layout.horizontal_bar;
    const ScrollRange range = vertical ? vertical_range(e) : horizontal_range(e);
    ScrollBar bar(vertical ? rect.rows : rect.cols, range);
    const int track_cell = (vertical ? c.row - rect.row : c.col - rect.col) - 1 - e.drag_grab;
    const long target = bar.position_for_thumb(track_cell);
    if (vertical) {
        scroll_vertically(e, target - range.position);
    } else {
        scroll_horizontally(e, target - range.position);
    }
}

void button_down(EditWindow& e, MPARAM mp1, MPARAM mp2) {
    if (WinQueryFocus(HWND_DESKTOP) != e.hwnd) WinSetFocus(HWND_DESKTOP, e.hwnd);
    const EditLayout layout = sync_layout(e);
    const Cell c = cell_of(e, mp1);
    if (press_bar(e, layout, c)) return;
    const bool extend = SHORT2FROMMP(mp2) & KC_SHIFT;
    e.has_goal = false;
    move_cursor(e, position_at(e, layout, c), extend);
    e.drag = Drag::Text;
    set_capture(e.hwnd);
}

void mouse_move(EditWindow& e, MPARAM mp1) {
    const EditLayout layout = sync_layout(e);
    const Cell c = cell_of(e, mp1);
    if (e.drag == Drag::Repeat) {
        e.pointer_col = c.col;
        e.pointer_row = c.row;
    } else if (e.drag == Drag::Text) {
        // Dragging past the top or bottom of the text scrolls a line at each move.
        if (c.row < layout.text.row) scroll_vertically(e, -1);
        if (c.row >= layout.text.row + layout.text.rows) scroll_vertically(e, 1);
        move_cursor(e, position_at(e, layout, c), true);
    } else {
        drag_thumb(e, layout, c);
    }
}

void button_up(EditWindow& e) {
    if (e.drag == Drag::Repeat) WinStopTimer(WinQueryAnchorBlock(e.hwnd), e.hwnd, kScrollRepeatTimer);
    e.drag = Drag::None;
    if (capture() == e.hwnd) set_capture(0);
}

void double_click(EditWindow& e, MPARAM mp1) {
    const EditLayout layout = sync_layout(e);
    const Cell c = cell_of(e, mp1);
    if (press_bar(e, layout, c)) return;
    WordRange word = word_at(e.model.text(), position_at(e, layout, c));
    e.model.select(word.begin, word.end);
    cursor_moved(e);
}

}  // namespace

void repeat_scroll(EditWindow& e) {
    if (e.drag != Drag::Repeat) {
        WinStopTimer(WinQueryAnchorBlock(e.hwnd), e.hwnd, kScrollRepeatTimer);
        return;
    }
    // The press repeats while the pointer stays on the part it began on; paging stops when
    // the thumb has come to the pointer.
    const EditLayout layout = sync_layout(e);
    if (bar_part(e, layout, {e.pointer_col, e.pointer_row}, e.repeat_vertical) == e.repeat_part)
        step(e, e.repeat_part, e.repeat_vertical);
    WinStartTimer(WinQueryAnchorBlock(e.hwnd), e.hwnd, kScrollRepeatTimer, kRepeatMs);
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
        case WM_MOUSEMOVE:
            if (e.drag == Drag::None) return WinDefWindowProc(e.hwnd, msg, mp1, mp2);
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
