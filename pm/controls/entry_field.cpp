// WC_ENTRYFIELD: a one-line field for typing text, with selection, clipboard, text limit and
// horizontal scrolling (ES_AUTOSCROLL; without it the text stops at the field's width).
#include <algorithm>
#include <optional>

#include "pm/controls/control_support.h"
#include "pm/controls/controls.h"
#include "pm/controls/entry_edit.h"
#include "pm/core/messages.h"
#include "pm/core/theme.h"
#include "pm/formats/stand_in.h"

namespace pm {
namespace {

// The state of one field, attached to the window by create. The edit holds the text that counts;
// the window's own text is a copy that text_changed brings up to date after an edit. A press sets
// dragging, moves extend the selection while it is set, and end_drag takes it back on release.
struct EntryData : WindowData {
    EntryEdit edit;
    bool changed = false;   // since the last EM_QUERYCHANGED
    bool dragging = false;  // selecting with the mouse
};

// Needs the EntryData that create attaches in WM_CREATE; the cast does not check the type.
EntryData& data_of(Window& w) {
    return static_cast<EntryData&>(*w.data);
}

int margin(const Window& w) {
    return (w.style & ES_MARGIN) ? 1 : 0;
}

// Columns the text is shown in.
int text_columns(const Window& w) {
    return std::max(0, screen_cells(w.handle).cols - 2 * margin(w));
}

// A field that does not scroll holds what it can show, the cursor after the last character included.
void update_capacity(Window& w) {
    // With margins the cursor can stand in the right one; without them a column is set aside for
    // it. Ten cells hold 8 characters with margins and 9 without.
    const int cols = text_columns(w) - (margin(w) ? 0 : 1);
    // At least 1 for a field that does not scroll, because EntryEdit takes a capacity of 0 as no
    // cap at all.
    data_of(w).edit.set_capacity((w.style & ES_AUTOSCROLL) ? 0 : static_cast<std::size_t>(std::max(cols, 1)));
}

// After a change of the text: the window text follows, the owner hears of it.
void text_changed(Window& w) {
    EntryData& data = data_of(w);
    // Text and flag are set before the owner is told, so an owner that reads the field while
    // handling EN_CHANGE finds the new text.
    w.text = data.edit.text();
    data.changed = true;
    repaint(w.handle);
    notify_owner(w.handle, EN_CHANGE);
}

// Repaints even without a change, since the caller may have moved the cursor or selection first,
// as on_middle_button does.
void apply(Window& w, bool changed) {
    if (changed)
        text_changed(w);
    else
        repaint(w.handle);
}

bool read_only(const Window& w) {
    return (w.style & ES_READONLY) != 0;
}

bool type_text(Window& w, std::string_view text) {
    if (read_only(w)) return false;
    // Worked out anew before each insertion, as the window's size or style may differ from the
    // last time.
    update_capacity(w);
    EntryEdit& edit = data_of(w).edit;
    const bool changed = edit.type(text);
    apply(w, changed);
    // A text that fits in part brings both notices, EN_CHANGE first and then EN_OVERFLOW.
    if (edit.refused()) notify_owner(w.handle, EN_OVERFLOW);
    return changed;
}

void copy(Window& w) {
    const EntryEdit& edit = data_of(w).edit;
    if (edit.has_selection() && !(w.style & ES_UNREADABLE)) set_clipboard_text(edit.selected());
}

void cut(Window& w) {
    // A hidden entry must stop here: copy would put nothing on the clipboard, and the erased text
    // would be lost.
    if (read_only(w) || (w.style & ES_UNREADABLE)) return;
    copy(w);
    apply(w, data_of(w).edit.erase_selection());
}

void paste(Window& w) {
    if (auto text = clipboard_text()) type_text(w, *text);
}

// Text the user selected becomes the desktop's primary selection; a hidden entry's never does.
void offer_selection(Window& w) {
    const EntryEdit& edit = data_of(w).edit;
    if (edit.has_selection() && !(w.style & ES_UNREADABLE)) set_primary_text(edit.selected());
}

void draw(Painter& painter, Window& w) {
    EntryData& data = data_of(w);
    const bool focused = WinQueryFocus(HWND_DESKTOP) == w.handle;
    const int width = text_columns(w), left = margin(w);
    // A field that does not scroll keeps its first character in view: the cursor behind a text
    // that fills it stands in the right margin.
    const int cursor_room = (w.style & ES_AUTOSCROLL) ? width : width + left;
    // Scrolling happens here, while drawing. With margins in ten cells a field that does not
    // scroll has a cursor room of 9, so behind 8 characters the cursor is at 8, first stays 0 and
    // the cursor is drawn in column 9. With ES_AUTOSCROLL the room is 8 and first becomes 1.
    const std::size_t first = data.edit.scroll_to_cursor(static_cast<std::size_t>(cursor_room));
    const std::u32string& text = data.edit.chars();
    painter.fill(0, 0, painter.cols(), painter.rows(), ' ', theme::kEntry);
    // The subtraction cannot wrap, because scroll_to_cursor keeps first within the text.
    const std::size_t shown = std::min(text.size() - first, static_cast<std::size_t>(width));
    for (std::size_t i = 0; i < shown; ++i) {
        const std::size_t at = first + i;
        // The selection stays in the edit without the focus but is not highlighted.
        const bool selected = focused && at >= data.edit.selection_start() && at < data.edit.selection_end();
        // One star per character keeps columns and text positions in step for the cursor and the
        // mouse.
        const char32_t ch = (w.style & ES_UNREADABLE) ? U'*' : text[at];
        painter.put_char(left + static_cast<int>(i), 0, ch, selected ? theme::kEntrySelected : theme::kEntry);
    }
    if (focused)
        painter.set_cursor(left + static_cast<int>(data.edit.cursor() - first), 0, data.edit.overtype());
}

// The text position under a column of the field.
std::size_t position_at(Window& w, int col) {
    const EntryEdit& edit = data_of(w).edit;
    // A column left of the text counts as the first shown character. To the right the offset is
    // not held to the field's width, so dragging past that edge can reach hidden characters, which
    // the next drawing scrolls into view.
    const int offset = std::max(0, col - margin(w));
    return std::min(edit.chars().size(), edit.first_shown() + static_cast<std::size_t>(offset));
}

bool on_key(Window& w, MPARAM mp1, MPARAM mp2) {
    const KeyPress key = key_press(mp1, mp2);
    if (key.released()) return false;
    EntryEdit& edit = data_of(w).edit;
    // Tested before the virtual keys, so that the space bar, which carries VK_SPACE, types a
    // blank.
    if (key.is_text()) {
        std::string typed;
        append_program_char(typed, key_char(key.ch));
        type_text(w, typed);
        // The key counts as handled even when the field is read-only or full, so it does not go on
        // to the default procedure.
        return true;
    }
    if (!(key.flags & KC_VIRTUALKEY) || key.alt()) return false;
    using Motion = EntryEdit::Motion;
    switch (key.vk) {
        case VK_LEFT:
            edit.move(key.ctrl() ? Motion::WordLeft : Motion::Left, key.shift());
            break;
        case VK_RIGHT:
            edit.move(key.ctrl() ? Motion::WordRight : Motion::Right, key.shift());
            break;
        case VK_HOME:
            edit.move(Motion::Home, key.shift());
            break;
        case VK_END:
            edit.move(Motion::End, key.shift());
            break;
        case VK_BACKSPACE:
            // Left to the default procedure, unlike plain Backspace.
            if (key.ctrl()) return false;
            // The read-only test comes first and keeps erase_back from running; apply then just
            // repaints.
            apply(w, !read_only(w) && edit.erase_back());
            return true;
        case VK_DELETE:
            // Shift+Delete cuts. Ctrl+Delete erases nothing but still counts as handled.
            if (key.shift())
                cut(w);
            else if (!key.ctrl())
                apply(w, !read_only(w) && edit.erase_forward());
            return true;
        case VK_INSERT:
            // Ctrl+Insert copies, Shift+Insert pastes, and Insert alone switches overtype.
            if (key.ctrl())
                copy(w);
            else if (key.shift())
                paste(w);
            else
                edit.toggle_overtype();
            break;
        default:
            return false;
    }
    // Shift with a motion has extended the selection; offer_selection does nothing when none is
    // left.
    if (key.shift()) offer_selection(w);
    repaint(w.handle);
    return true;
}

void create(Window& w) {
    auto data = std::make_unique<EntryData>();
    // Cuts the initial text to the default limit of 32 characters. A higher limit set later does
    // not bring the rest back, since the window text is overwritten with the cut one.
    data->edit.set_text(w.text);
    w.text = data->edit.text();
    w.data = std::move(data);
}

// A click places the cursor (Shift extends the selection) and starts selecting with the mouse;
// a double click selects all.
void on_button_down(Window& w, bool double_click, MPARAM mp1, MPARAM mp2) {
    const HWND hwnd = w.handle;
    if (!WinIsWindowEnabled(hwnd)) return;
    // The focus comes first: gaining it selects the whole text in WM_SETFOCUS, which would undo
    // the position set below if it came afterwards.
    if (WinQueryFocus(HWND_DESKTOP) != hwnd) WinSetFocus(HWND_DESKTOP, hwnd);
    int col, row;
    mouse_cell(hwnd, mp1, col, row);
    EntryEdit& edit = data_of(w).edit;
    if (double_click) {
        edit.select_all();
        offer_selection(w);
    } else {
        const bool extend = (SHORT2FROMMP(mp2) & KC_SHIFT) != 0;
        // position_at counts from the first character shown at the last drawing, which is what the
        // user sees under the pointer.
        edit.select(extend ? edit.anchor() : position_at(w, col), position_at(w, col));
        data_of(w).dragging = true;
        // With the capture, moves and the release reach the field even when the pointer has left
        // it.
        set_capture(hwnd);
    }
    repaint(hwnd);
}

void on_mouse_move(Window& w, MPARAM mp1) {
    if (!data_of(w).dragging) return;
    int col, row;
    mouse_cell(w.handle, mp1, col, row);
    EntryEdit& edit = data_of(w).edit;
    // The anchor stays where the press left it; the cursor follows the pointer.
    edit.select(edit.anchor(), position_at(w, col));
    offer_selection(w);
    repaint(w.handle);
}

// The middle button pastes the primary selection where it points.
void on_middle_button(Window& w, MPARAM mp1) {
    const HWND hwnd = w.handle;
    if (!WinIsWindowEnabled(hwnd)) return;
    if (WinQueryFocus(HWND_DESKTOP) != hwnd) WinSetFocus(HWND_DESKTOP, hwnd);
    const std::optional<std::string> text = primary_text();
    if (!text || read_only(w)) return;
    int col, row;
    mouse_cell(hwnd, mp1, col, row);
    // Drops any selection first, so that the paste goes in at the pointer instead of replacing the
    // selected text.
    data_of(w).edit.select(position_at(w, col), position_at(w, col));
    type_text(w, *text);
}

// The EM_ requests; no answer for the others.
std::optional<MRESULT> entry_message(Window& w, ULONG msg, MPARAM mp1) {
    switch (msg) {
        case EM_SETTEXTLIMIT:
            // The owner hears of a new limit when it shortened the text, not otherwise.
            if (data_of(w).edit.set_limit(SHORT1FROMMP(mp1))) text_changed(w);
            return MRFROMLONG(TRUE);
        case EM_QUERYCHANGED: {
            const bool changed = data_of(w).changed;
            // Asking resets the flag, so a second query answers FALSE until the text changes
            // again.
            data_of(w).changed = false;
            return MRFROMLONG(changed);
        }
        case EM_SETSEL:
            // The low word is the anchor and the high word the cursor. Positions past the end are
            // clamped, so 0 and 0xFFFF select the whole text.
            data_of(w).edit.select(SHORT1FROMMP(mp1), SHORT2FROMMP(mp1));
            repaint(w.handle);
            return MRFROMLONG(TRUE);
        case EM_QUERYSEL:
            // Answers the lower position first, whichever end the cursor is at.
            return MRFROM2SHORT(static_cast<USHORT>(data_of(w).edit.selection_start()),
                                static_cast<USHORT>(data_of(w).edit.selection_end()));
        case EM_CUT:
            cut(w);
            return MRFROMLONG(TRUE);
        case EM_COPY:
            copy(w);
            return MRFROMLONG(TRUE);
        case EM_CLEAR:
            // Erases without touching the clipboard, so it also works for a hidden entry, which
            // cut refuses.
            apply(w, !read_only(w) && data_of(w).edit.erase_selection());
            return MRFROMLONG(TRUE);
        case EM_PASTE:
            paste(w);
            return MRFROMLONG(TRUE);
        default:
            return std::nullopt;
    }
}

}  // namespace

MRESULT entry_field_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    Window* w = find_window(hwnd);
    if (!w) return WinDefWindowProc(hwnd, msg, mp1, mp2);
    if (std::optional<MRESULT> answer = entry_message(*w, msg, mp1)) return *answer;
    switch (msg) {
        case WM_CREATE:
            create(*w);
            return MRFROMLONG(FALSE);
        case WM_TEXTCHANGED:
            // WinSetWindowText: the new text, within the limit.
            data_of(*w).edit.set_text(w->text);
            // Writes the text back as cut to the limit, and tells the owner even when the new text
            // equals the old.
            text_changed(*w);
            return MRFROMLONG(0);
        case WM_PAINT:
            paint_window(hwnd, [&](Painter& painter) { draw(painter, *w); });
            return MRFROMLONG(0);
        case WM_SETFOCUS:
            // A nonzero low word of mp2 means the focus is gained, and typing then replaces the
            // whole text.
            if (SHORT1FROMMP(mp2)) data_of(*w).edit.select_all();
            repaint(hwnd);
            notify_owner(hwnd, SHORT1FROMMP(mp2) ? EN_SETFOCUS : EN_KILLFOCUS);
            return MRFROMLONG(0);
        case WM_CHAR:
            return on_key(*w, mp1, mp2) ? MRFROMLONG(TRUE) : WinDefWindowProc(hwnd, WM_CHAR, mp1, mp2);
        case WM_PASTETEXT:
            // mp1 points to the bytes and mp2 gives their number, so the text needs no terminating
            // zero.
            type_text(*w, std::string_view(static_cast<const char*>(PVOIDFROMMP(mp1)), ULONGFROMMP(mp2)));
            return MRFROMLONG(TRUE);
        case WM_BUTTON1DOWN:
        case WM_BUTTON1DBLCLK:
            on_button_down(*w, msg == WM_BUTTON1DBLCLK, mp1, mp2);
            return MRFROMLONG(TRUE);
        case WM_MOUSEMOVE:
            on_mouse_move(*w, mp1);
            break;
        case WM_BUTTON3DOWN:
            on_middle_button(*w, mp1);
            return MRFROMLONG(TRUE);
        case WM_BUTTON1UP:
            // A release that ends no drag goes on to the default procedure.
            if (!end_drag(hwnd, data_of(*w).dragging)) break;
            return MRFROMLONG(TRUE);
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace pm
