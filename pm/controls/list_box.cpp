// WC_LISTBOX: a list of texts with one selected item, walked with keys, the mouse and the wheel,
// with a scroll bar in its right column when the items do not all fit.
#include <algorithm>
#include <cstring>

#include "pm/controls/control_support.h"
#include "pm/controls/controls.h"
#include "pm/controls/list_model.h"
#include "pm/core/theme.h"

namespace pm {
namespace {

constexpr std::uint8_t kArrowUp = 0x1E;     // drawn as the up triangle
constexpr std::uint8_t kArrowDown = 0x1F;   // drawn as the down triangle
constexpr std::uint8_t kTrack = 0xB0;       // light shade
constexpr std::uint8_t kThumb = 0xDB;       // full block
constexpr std::uint8_t kCursorMark = 0x10;  // drawn as the right-pointing triangle

struct ListData : WindowData {
    ListModel model;
    bool dragging = false;  // selecting with the mouse held down in the items
};

ListData& data_of(Window& w) {
    return static_cast<ListData&>(*w.data);
}

int rows_of(HWND hwnd) {
    return std::max(1, screen_cells(hwnd).rows);
}
bool has_scroll_bar(HWND hwnd, const ListModel& model) {
    return model.count() > rows_of(hwnd);
}
int item_columns(HWND hwnd, const ListModel& model) {
    return std::max(0, screen_cells(hwnd).cols - (has_scroll_bar(hwnd, model) ? 1 : 0));
}

void draw_scroll_bar(Painter& painter, const ListModel& model, int col, int rows) {
    painter.fill(col, 0, 1, rows, kTrack, theme::scrollbar);
    if (rows < 3) return;
    painter.put(col, 0, kArrowUp, theme::scrollbar_thumb);
    painter.put(col, rows - 1, kArrowDown, theme::scrollbar_thumb);
    const int track = rows - 2, hidden = std::max(1, model.count() - rows);
    painter.put(col, 1 + (track - 1) * model.top() / hidden, kThumb, theme::scrollbar_thumb);
}

// The item the keys start from: the selected one, else the first.
int cursor_item(const ListModel& model) {
    return model.selected() != ListModel::kNone ? model.selected() : 0;
}

void draw(Painter& painter, Window& w) {
    const ListModel& model = data_of(w).model;
    const bool focused = WinQueryFocus(HWND_DESKTOP) == w.handle;
    const int rows = painter.rows(), cols = item_columns(w.handle, model);
    painter.fill(0, 0, painter.cols(), rows, ' ', theme::list);
    for (int row = 0; row < rows && model.top() + row < model.count(); ++row) {
        const int index = model.top() + row;
        const bool selected = index == model.selected();
        const display::Attr attr =
            selected ? (focused ? theme::list_selected : theme::list_selected_unfocused) : theme::list;
        painter.fill(0, row, cols, 1, ' ', attr);
        painter.text(1, row, std::string_view(model.item(index)).substr(0, std::max(0, cols - 1)), attr);
        // The focused list marks its cursor item and holds the terminal cursor there.
        if (focused && index == cursor_item(model)) {
            painter.put(0, row, kCursorMark, attr);
            painter.place_cursor(1, row);
        }
    }
    if (focused && model.count() == 0) painter.place_cursor(1, 0);
    if (has_scroll_bar(w.handle, model)) draw_scroll_bar(painter, model, cols, rows);
}

// Selects an item and shows it; the owner hears of a change.
void choose(Window& w, int index) {
    ListModel& model = data_of(w).model;
    model.show(index, rows_of(w.handle));
    const bool changed = model.select(index);
    repaint(w.handle);
    if (changed) notify_owner(w.handle, LN_SELECT);
}

void scroll(Window& w, int top) {
    data_of(w).model.set_top(top, rows_of(w.handle));
    repaint(w.handle);
}

bool on_key(Window& w, MPARAM mp1, MPARAM mp2) {
    const KeyPress key = key_press(mp1, mp2);
    if (key.released() || key.alt()) return false;
    ListModel& model = data_of(w).model;
    const int page = std::max(1, rows_of(w.handle) - 1);
    if (key.is_text() && key.ch != ' ') {
        const int found = model.find_initial(static_cast<char>(key.ch));
        if (found != ListModel::kNone) choose(w, found);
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
            choose(w, model.step(-model.count()));
            return true;
        case VK_END:
            choose(w, model.step(model.count()));
            return true;
        case VK_SPACE:
            if (model.selected() == ListModel::kNone) choose(w, cursor_item(model));
            return true;
        case VK_ENTER:
        case VK_NEWLINE:
            notify_owner(w.handle, LN_ENTER);
            return true;
    }
    return false;
}

// A press in the scroll bar column: the arrows scroll by one item, the track by a page.
void on_scroll_bar(Window& w, int row) {
    const ListModel& model = data_of(w).model;
    const int rows = rows_of(w.handle), page = std::max(1, rows - 1);
    if (row == 0)
        scroll(w, model.top() - 1);
    else if (row == rows - 1)
        scroll(w, model.top() + 1);
    else if (row < rows / 2)
        scroll(w, model.top() - page);
    else
        scroll(w, model.top() + page);
}

void on_press(Window& w, MPARAM mp1, bool double_click) {
    if (WinQueryFocus(HWND_DESKTOP) != w.handle) WinSetFocus(HWND_DESKTOP, w.handle);
    int col, row;
    mouse_cell(w.handle, mp1, col, row);
    ListModel& model = data_of(w).model;
    if (has_scroll_bar(w.handle, model) && col >= item_columns(w.handle, model)) {
        on_scroll_bar(w, row);
        return;
    }
    const int index = model.top() + row;
    if (!model.valid(index)) return;
    choose(w, index);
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
    if (row < 0)
        scroll(w, model.top() - 1);
    else if (row >= rows)
        scroll(w, model.top() + 1);
    const int index = std::clamp(model.top() + std::clamp(row, 0, rows - 1), 0, model.count() - 1);
    if (model.valid(index)) choose(w, index);
}

MRESULT on_list_message(Window& w, ULONG msg, MPARAM mp1, MPARAM mp2) {
    ListModel& model = data_of(w).model;
    const int index = static_cast<SHORT>(SHORT1FROMMP(mp1));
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
            const bool found = selected != ListModel::kNone && (after == LIT_FIRST || selected > after);
            return MRFROMLONG(static_cast<ULONG>(found ? selected : LIT_NONE));
        }
        case LM_QUERYITEMTEXTLENGTH:
            return MRFROMLONG(static_cast<ULONG>(
                model.valid(index) ? static_cast<int>(model.item(index).size()) : LIT_NONE));
        case LM_QUERYITEMTEXT: {
            const auto max = static_cast<std::size_t>(SHORT2FROMMP(mp1));
            char* buffer = static_cast<char*>(PVOIDFROMMP(mp2));
            if (!model.valid(index) || !buffer || max == 0) return MRFROMLONG(0);
            const std::string& item = model.item(index);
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
    return nullptr;
}

bool is_list_message(ULONG msg) {
    return (msg >= LM_QUERYITEMCOUNT && msg <= LM_QUERYITEMTEXT) || msg == LM_DELETEALL ||
           msg == LM_QUERYTOPINDEX;
}

}  // namespace

MRESULT list_box_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    Window* w = find_window(hwnd);
    if (!w) return WinDefWindowProc(hwnd, msg, mp1, mp2);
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
            if (WinIsWindowEnabled(hwnd)) on_press(*w, mp1, msg == WM_BUTTON1DBLCLK);
            return MRFROMLONG(TRUE);
        case WM_MOUSEMOVE:
            if (data_of(*w).dragging) on_drag(*w, mp1);
            break;
        case WM_BUTTON1UP:
            if (!end_drag(hwnd, data_of(*w).dragging)) break;
            return MRFROMLONG(TRUE);
        case WM_MOUSEWHEEL:
            scroll(*w, data_of(*w).model.top() - static_cast<SHORT>(SHORT1FROMMP(mp2)));
            return MRFROMLONG(TRUE);
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace pm
