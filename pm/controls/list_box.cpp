// WC_LISTBOX: a list of texts with one selected item, walked with keys, the mouse and the wheel,
// with a scroll bar in its right column when the items do not all fit.
#include <algorithm>
#include <cstring>
#include <optional>

#include "pm/controls/control_support.h"
#include "pm/controls/controls.h"
#include "pm/controls/list_model.h"
#include "pm/controls/scroll_tracking.h"
#include "pm/core/theme.h"

namespace pm {
namespace {

constexpr std::uint8_t kCursorMark = 0x10;  // drawn as the right-pointing triangle

// The state of one list, attached in WM_CREATE. A press starts either scrolling or dragging, and
// later moves and the release go to the one that is active, with scrolling asked first.
struct ListData : WindowData {
    ListModel model;
    bool dragging = false;     // selecting with the mouse held down in the items
    ScrollTracking scrolling;  // a press held on the scroll bar
};

// Needs the ListData attached in WM_CREATE; the cast does not check the type.
ListData& data_of(Window& w) {
    return static_cast<ListData&>(*w.data);
}

// At least 1 even for a window without height, which keeps the page size and the clamping in
// on_drag in range.
int rows_of(HWND hwnd) {
    return std::max(1, screen_cells(hwnd).rows);
}
// Follows from the item count and the height at the moment of asking, so adding or deleting an
// item can make the bar come or go and change the width left for the items.
bool has_scroll_bar(HWND hwnd, const ListModel& model) {
    return model.count() > rows_of(hwnd);
}
int item_columns(HWND hwnd, const ListModel& model) {
    return std::max(0, screen_cells(hwnd).cols - (has_scroll_bar(hwnd, model) ? 1 : 0));
}

// The bar in the right column: the first item in view among the items.
ScrollBar scroll_bar(HWND hwnd, const ListModel& model) {
    const int rows = rows_of(hwnd);
    // The last top position is the one that fills the window: 12 items in 5 rows give a range of 0
    // to 7.
    return ScrollBar(rows, {model.top(), std::max(0, model.count() - rows), rows});
}
// One row less than the window shows, so an item stays in view across a page: 10 rows make a page
// of 9. A single row still moves by 1.
int page_of(HWND hwnd) {
    return std::max(1, rows_of(hwnd) - 1);
}

// The item the keys start from: the selected one, else the first.
int cursor_item(const ListModel& model) {
    return model.selected() != ListModel::kNone ? model.selected() : 0;
}

void draw(Painter& painter, Window& w) {
    const ListModel& model = data_of(w).model;
    const bool focused = WinQueryFocus(HWND_DESKTOP) == w.handle;
    const int rows = painter.rows(), cols = item_columns(w.handle, model);
    painter.fill(0, 0, painter.cols(), rows, ' ', theme::kList);
    for (int row = 0; row < rows && model.top() + row < model.count(); ++row) {
        const int index = model.top() + row;
        const bool selected = index == model.selected();
        const display::Attr attr =
            selected ? (focused ? theme::kListSelected : theme::kListSelectedUnfocused) : theme::kList;
        // Fills the row across the item columns first, so the highlight reaches beyond a short
        // text.
        painter.fill(0, row, cols, 1, ' ', attr);
        // Column 0 is kept for the cursor mark, so the text starts in column 1 and is cut to one
        // byte less than the columns.
        painter.text(1, row, std::string_view(model.item(index)).substr(0, std::max(0, cols - 1)), attr);
        // The focused list marks its cursor item and holds the terminal cursor there.
        if (focused && index == cursor_item(model)) {
            painter.put(0, row, kCursorMark, attr);
            painter.place_cursor(1, row);
        }
    }
    // An empty list has no item to mark, yet with the focus it still shows the cursor in its first
    // row.
    if (focused && model.count() == 0) painter.place_cursor(1, 0);
    // cols is the column item_columns left free, so the bar covers no item text.
    if (has_scroll_bar(w.handle, model)) scroll_bar(w.handle, model).draw(painter, cols, 0, true);
}

// Selects an item and shows it; the owner hears of a change.
void choose(Window& w, int index) {
    ListModel& model = data_of(w).model;
    // The owner is told last, when the item is already in view and selected. Choosing the selected
    // item again scrolls to it and repaints but sends no LN_SELECT.
    model.show(index, rows_of(w.handle));
    const bool changed = model.select(index);
    repaint(w.handle);
    if (changed) notify_owner(w.handle, LN_SELECT);
}

// With nothing chosen yet, chooses the cursor item, which the focused list marks.
void choose_marked(Window& w) {
    const ListModel& model = data_of(w).model;
    if (model.selected() == ListModel::kNone && model.count() > 0) choose(w, cursor_item(model));
}

// Moves the view without telling the owner; LN_SELECT belongs to choose.
void scroll(Window& w, int top) {
    data_of(w).model.set_top(top, rows_of(w.handle));
    repaint(w.handle);
}

bool on_key(Window& w, MPARAM mp1, MPARAM mp2) {
    const KeyPress key = key_press(mp1, mp2);
    if (key.released() || key.alt()) return false;
    ListModel& model = data_of(w).model;
    const int page = page_of(w.handle);
    // find_initial takes one byte, so characters above 0xFF are not searched for. The blank is
    // left out because the space bar is handled below as VK_SPACE.
    if (key.is_text() && key.ch != ' ' && key.ch <= 0xFF) {
        const int found = model.find_initial(static_cast<char>(key.ch));
        if (found != ListModel::kNone) choose(w, found);
        // Handled even when no item starts with the character; the selection then stays.
        return true;
    }
    if (!(key.flags & KC_VIRTUALKEY) || key.ctrl()) return false;
    switch (key.vk) {
        case VK_UP:
            choose(w, model.step(-1));
            return true;
        case VK_DOWN:
            choose(w, model.step(1));
            return true;
        case VK_PAGEUP:
            choose(w, model.step(-page));
            return true;
        case VK_PAGEDOWN:
            choose(w, model.step(page));
            return true;
        case VK_HOME:
            // The whole count is far enough to reach the first item from any other, as it is to
            // reach the last one for End.
            choose(w, model.step(-model.count()));
            return true;
        case VK_END:
            choose(w, model.step(model.count()));
            return true;
        case VK_SPACE:
            choose_marked(w);
            return true;
        case VK_ENTER:
        case VK_NEWLINE:
            choose_marked(w);  // Enter acts on the item the list marks
            // Sent after any LN_SELECT from choose_marked, so the owner can ask for the selection.
            // An empty list sends it too, with nothing selected.
            notify_owner(w.handle, LN_ENTER);
            return true;
    }
    return false;
}

// No value means that the scroll bar asks for no movement.
void scroll_to(Window& w, std::optional<long> top) {
    if (top) scroll(w, static_cast<int>(*top));
}

void on_press(Window& w, MPARAM mp1, bool double_click) {
    if (WinQueryFocus(HWND_DESKTOP) != w.handle) WinSetFocus(HWND_DESKTOP, w.handle);
    int col, row;
    mouse_cell(w.handle, mp1, col, row);
    ListModel& model = data_of(w).model;
    // The bar is tested first because its column shares the rows with the items; a press there
    // must not select one.
    if (has_scroll_bar(w.handle, model) && col >= item_columns(w.handle, model)) {
        scroll_to(w,
                  data_of(w).scrolling.press(w.handle, scroll_bar(w.handle, model), row, page_of(w.handle)));
        return;
    }
    const int index = model.top() + row;
    // A press below the last item selects nothing and starts no drag.
    if (!model.valid(index)) return;
    choose(w, index);
    // The item is chosen before LN_ENTER, and no drag starts, so moves after a double click leave
    // the selection alone.
    if (double_click) {
        notify_owner(w.handle, LN_ENTER);
        return;
    }
    data_of(w).dragging = true;
    set_capture(w.handle);
}

void on_drag(Window& w, MPARAM mp1) {
    int col, row;
    mouse_cell(w.handle, mp1, col, row);
    const ListModel& model = data_of(w).model;
    const int rows = rows_of(w.handle);
    // Beyond the top or bottom edge the list scrolls by one item for each mouse move that arrives.
    if (row < 0)
        scroll(w, model.top() - 1);
    else if (row >= rows)
        scroll(w, model.top() + 1);
    // Uses the top as it is after scrolling and the nearest visible row. With 5 rows and 20 items,
    // a pointer in row 7 that brings the top from 3 to 4 chooses item 4 + 4 = 8. In a list shorter
    // than its window the last item is chosen.
    const int index = std::clamp(model.top() + std::clamp(row, 0, rows - 1), 0, model.count() - 1);
    if (model.valid(index)) choose(w, index);
}

MRESULT on_list_message(Window& w, ULONG msg, MPARAM mp1, MPARAM mp2) {
    ListModel& model = data_of(w).model;
    // Read as a signed 16-bit number, so that negative codes such as LIT_NONE and
    // LIT_SORTASCENDING compare equal.
    const int index = static_cast<SHORT>(SHORT1FROMMP(mp1));
    // A null mp2 counts as an empty text.
    const auto text = [&] { return std::string_view(mp2 ? static_cast<const char*>(PVOIDFROMMP(mp2)) : ""); };
    switch (msg) {
        case LM_QUERYITEMCOUNT:
            return MRFROMLONG(static_cast<ULONG>(model.count()));
        case LM_INSERTITEM: {
            const int at =
                index == LIT_SORTASCENDING ? model.insert_sorted(text()) : model.insert(index, text());
            repaint(w.handle);
            return MRFROMLONG(static_cast<ULONG>(at));
        }
        case LM_SETITEMTEXT:
            repaint(w.handle);
            return MRFROMLONG(model.set_text(index, text()));
        case LM_DELETEITEM:
            model.erase(index);
            repaint(w.handle);
            return MRFROMLONG(static_cast<ULONG>(model.count()));
        case LM_DELETEALL:
            model.clear();
            repaint(w.handle);
            return MRFROMLONG(TRUE);
        case LM_SELECTITEM:
            if (index == LIT_NONE || !SHORT1FROMMP(mp2)) {
                // Deselecting an item that is not selected changes nothing but still answers TRUE.
                if (index == LIT_NONE || index == model.selected()) choose(w, ListModel::kNone);
            } else if (model.valid(index)) {
                choose(w, index);
            } else {
                return MRFROMLONG(FALSE);
            }
            return MRFROMLONG(TRUE);
        case LM_QUERYSELECTION: {
            const int after = index;
            const int selected = model.selected();
            // The query asks for the next selected item after a given one. With item 4 selected,
            // LIT_FIRST or 2 answers 4, and 4 answers LIT_NONE, which ends a caller's loop through
            // the selection.
            const bool found = selected != ListModel::kNone && (after == LIT_FIRST || selected > after);
            return MRFROMLONG(static_cast<ULONG>(found ? selected : LIT_NONE));
        }
        case LM_QUERYITEMTEXTLENGTH:
            // The length in bytes, without the terminating zero that LM_QUERYITEMTEXT adds.
            return MRFROMLONG(static_cast<ULONG>(
                model.valid(index) ? static_cast<int>(model.item(index).size()) : LIT_NONE));
        case LM_QUERYITEMTEXT: {
            const auto max = static_cast<std::size_t>(SHORT2FROMMP(mp1));
            char* buffer = static_cast<char*>(PVOIDFROMMP(mp2));
            // A size of 0 must stop here, as max - 1 below would wrap around to a huge length.
            if (!model.valid(index) || !buffer || max == 0) return MRFROMLONG(0);
            const std::string& item = model.item(index);
            // The size includes the terminating zero: a buffer of 5 gets "wind" from "window", and
            // the answer is 4.
            const std::size_t length = std::min(item.size(), max - 1);
            std::memcpy(buffer, item.data(), length);
            buffer[length] = '\0';
            return MRFROMLONG(static_cast<ULONG>(length));
        }
        case LM_SETTOPINDEX:
            scroll(w, index);
            return MRFROMLONG(TRUE);
        case LM_QUERYTOPINDEX:
            return MRFROMLONG(static_cast<ULONG>(model.count() ? model.top() : LIT_NONE));
    }
    // A message within the range of is_list_message but without a case is answered with null here
    // and does not reach the default procedure.
    return nullptr;
}

// Rests on the numbering of the messages between the two named ends; LM_DELETEALL and
// LM_QUERYTOPINDEX are tested by themselves. A new case in on_list_message is reached only if this
// test lets its message through.
bool is_list_message(ULONG msg) {
    return (msg >= LM_QUERYITEMCOUNT && msg <= LM_QUERYITEMTEXT) || msg == LM_DELETEALL ||
           msg == LM_QUERYTOPINDEX;
}

}  // namespace

MRESULT list_box_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    Window* w = find_window(hwnd);
    if (!w) return WinDefWindowProc(hwnd, msg, mp1, mp2);
    // Goes first and uses the ListData, so these messages need a list that has been through
    // WM_CREATE.
    if (is_list_message(msg)) return on_list_message(*w, msg, mp1, mp2);
    switch (msg) {
        case WM_CREATE:
            w->data = std::make_unique<ListData>();
            return MRFROMLONG(FALSE);
        case WM_PAINT:
            paint_window(hwnd, [&](Painter& painter) { draw(painter, *w); });
            return MRFROMLONG(0);
        case WM_SETFOCUS:
            repaint(hwnd);
            notify_owner(hwnd, SHORT1FROMMP(mp2) ? LN_SETFOCUS : LN_KILLFOCUS);
            return MRFROMLONG(0);
        case WM_CHAR:
            return on_key(*w, mp1, mp2) ? MRFROMLONG(TRUE) : WinDefWindowProc(hwnd, WM_CHAR, mp1, mp2);
        case WM_BUTTON1DOWN:
        case WM_BUTTON1DBLCLK:
            // A disabled list ignores the press but still counts it as handled.
            if (WinIsWindowEnabled(hwnd)) on_press(*w, mp1, msg == WM_BUTTON1DBLCLK);
            return MRFROMLONG(TRUE);
        case WM_MOUSEMOVE:
            if (data_of(*w).scrolling.active()) {
                int col, row;
                mouse_cell(hwnd, mp1, col, row);
                // Tells the tracking whether the pointer is still on the bar, as the capture can
                // bring moves from outside it.
                const bool over =
                    col == item_columns(hwnd, data_of(*w).model) && row >= 0 && row < rows_of(hwnd);
                scroll_to(*w, data_of(*w).scrolling.move(scroll_bar(hwnd, data_of(*w).model), row, over));
            } else if (data_of(*w).dragging) {
                on_drag(*w, mp1);
            }
            // The default procedure sees the move as well, whether or not it scrolled or selected.
            break;
        case WM_BUTTON1UP:
            // Ends the hold on the bar; a press there never set dragging, so end_drag is not
            // needed.
            if (data_of(*w).scrolling.active()) {
                data_of(*w).scrolling.release(hwnd);
                return MRFROMLONG(TRUE);
            }
            if (!end_drag(hwnd, data_of(*w).dragging)) break;
            return MRFROMLONG(TRUE);
        case WM_TIMER:
            // Other timers of the window go on to the default procedure.
            if (SHORT1FROMMP(mp1) != kScrollRepeatTimer) break;
            // Takes the bar as it stands now, since earlier repeats may have moved the top.
            scroll_to(*w, data_of(*w).scrolling.repeat(hwnd, scroll_bar(hwnd, data_of(*w).model)));
            return MRFROMLONG(0);
        case WM_MOUSEWHEEL:
            // The wheel amount is signed: a positive one lowers the top and shows earlier items.
            // The selection is not chosen anew, so it may scroll out of view.
            scroll(*w, data_of(*w).model.top() - static_cast<SHORT>(SHORT1FROMMP(mp2)));
            return MRFROMLONG(TRUE);
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace pm
