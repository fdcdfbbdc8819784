// The edit control's keyboard: typing, Enter, Backspace, Del, Ins, the movement keys with and
// without Shift, Ctrl+arrows by words, and the clipboard keys Shift+Del, Ctrl+Ins, Shift+Ins.
#include <algorithm>

#include "pm/formats/stand_in.h"
#include "pm/mle/edit_window.h"
#include "pm/mle/word_motion.h"

namespace pm::mle {
namespace {

// Turns one key message into a change of the document, a cursor move or a call of the default
// window procedure. edit_key unpacks the message and offers a virtual key first to editing_key and
// then to movement, which works out a target position and leaves the move itself to edit_key. A
// key that is not virtual is typed if it carries a printable character. Vertical moves share
// has_goal and goal_col in the EditWindow, so a run of them keeps one column.
struct Key {
    USHORT flags = 0;
    USHORT ch = 0;
    USHORT vk = 0;
    bool shift() const { return flags & KC_SHIFT; }
    bool ctrl() const { return flags & KC_CTRL; }
    bool alt() const { return flags & KC_ALT; }
    bool virtual_key() const { return flags & KC_VIRTUALKEY; }
};

// Up and Down: the same display column on another line, as near as that line allows.
std::size_t vertical_target(EditWindow& e, long lines) {
    const TextBuffer& text = e.model.text();
    std::size_t cursor = e.model.selection().cursor;
    // The column is taken once, at the start of a run of vertical moves. From column 40 through a
    // line of 10 columns, the next long line is entered at column 40 again.
    if (!e.has_goal) {
        e.goal_col = column_of(text, cursor, e.view.tab_cols());
        e.has_goal = true;
    }
    long line = static_cast<long>(text.line_of(cursor)) + lines;
    long last = static_cast<long>(text.line_count()) - 1;
    if (line < 0) return 0;
    if (line > last) return text.size();
    return pos_at_column(text, static_cast<std::size_t>(line), e.goal_col, e.view.tab_cols());
}

// Where a movement key takes the cursor, or nothing for a key that does not move it.
std::optional<std::size_t> movement(EditWindow& e, const Key& key) {
    const TextBuffer& text = e.model.text();
    const Selection sel = e.model.selection();
    const std::size_t cursor = sel.cursor;
    const std::size_t line = text.line_of(cursor);
    // A page is one line less than the view shows: 25 rows give 24. The minimum of 2 keeps the
    // step at 1 for a view of 0 or 1 rows, where the unsigned subtraction could otherwise wrap.
    const long page = static_cast<long>(std::max<std::size_t>(e.view.rows(), 2) - 1);
    switch (key.vk) {
        case VK_LEFT:
            if (key.ctrl()) return previous_word_start(text, cursor);
            // Without Shift, the arrow drops a selection by going to its edge, not one character
            // on. Ctrl is tested first, so a word move starts from the cursor even then.
            if (!sel.empty() && !key.shift()) return sel.min();
            return cursor > 0 ? cursor - 1 : 0;
        case VK_RIGHT:
            if (key.ctrl()) return next_word_start(text, cursor);
            if (!sel.empty() && !key.shift()) return sel.max();
            return std::min(cursor + 1, text.size());
        case VK_UP:
            return vertical_target(e, -1);
        case VK_DOWN:
            return vertical_target(e, 1);
        case VK_PAGEUP:
            // View and cursor are moved by the same number of lines, so away from the ends of the
            // text the cursor can keep its row on the screen.
            e.view.scroll_lines(-page, text.line_count());
            return vertical_target(e, -page);
        case VK_PAGEDOWN:
            e.view.scroll_lines(page, text.line_count());
            return vertical_target(e, page);
        case VK_HOME:
            return key.ctrl() ? 0 : text.line_start(line);
        case VK_END:
            return key.ctrl() ? text.size() : text.line_end(line);
        default:
            return std::nullopt;
    }
}

bool type(EditWindow& e, char32_t ch) {
    // A read-only control still uses up the key, so it does not reach the default procedure.
    if (e.read_only) return true;
    report(e, e.model.type_char(ch));
    return true;
}

// Keys that change the text or the mode; answers whether the key was one of them.
bool editing_key(EditWindow& e, const Key& key) {
    switch (key.vk) {
        case VK_NEWLINE:
        case VK_ENTER:
            return !key.ctrl() && !key.alt() && type(e, '\n');
        case VK_TAB: {
            const Window* w = find_window(e.hwnd);
            // Answering false passes the Tab on: movement does not know it either, so it ends at
            // the default procedure.
            if (key.shift() || key.ctrl() || key.alt() || (w && (w->style & MLS_IGNORETAB))) return false;
            return type(e, '\t');
        }
        case VK_SPACE:
            return !key.ctrl() && !key.alt() && type(e, ' ');
        case VK_BACKSPACE:
            // This comes before the Alt test, so read-only also blocks undo by Alt+Backspace.
            if (e.read_only) return true;
            if (key.alt()) {
                report(e, e.model.undo());
            } else {
                report(e, e.model.backspace());
            }
            return true;
        case VK_DELETE:
            if (key.shift()) {
                cut_selection(e);
            } else if (!e.read_only) {
                report(e, e.model.delete_forward());
            }
            return true;
        case VK_INSERT:
            if (key.shift()) {
                paste_clipboard(e);
            } else if (key.ctrl()) {
                copy_selection(e);
            } else {
                e.model.set_overtype(!e.model.overtype());
                // place_cursor hands the overtype mode to the painter, so the switch shows only
                // once the control is painted again.
                repaint(e);
            }
            return true;
        default:
            return false;
    }
}

}  // namespace

MRESULT edit_key(EditWindow& e, MPARAM mp1, MPARAM mp2) {
    const Key key{SHORT1FROMMP(mp1), SHORT1FROMMP(mp2), SHORT2FROMMP(mp2)};
    if (key.flags & KC_KEYUP) return MRFROMLONG(FALSE);
    if (key.virtual_key()) {
        if (editing_key(e, key)) return MRFROMLONG(TRUE);
        const bool vertical =
            key.vk == VK_UP || key.vk == VK_DOWN || key.vk == VK_PAGEUP || key.vk == VK_PAGEDOWN;
        if (!key.alt()) {
            sync_layout(e);
            if (std::optional<std::size_t> to = movement(e, key)) {
                // Worked out before move_cursor and stored after it, so the result does not depend
                // on what that call does to the flag. After Left or Home it is false, and the next
                // Up takes a new column.
                const bool goal = e.has_goal && vertical;
                move_cursor(e, *to, key.shift());
                e.has_goal = goal;
                return MRFROMLONG(TRUE);
            }
        }
    }
    // Half of a UTF-16 surrogate pair is no character by itself, so it is not typed.
    const bool surrogate = key.ch >= 0xD800 && key.ch < 0xE000;
    const bool text = (key.flags & KC_CHAR) && !key.ctrl() && !key.alt() && key.ch >= 0x20 &&
                      key.ch != 0x7F && !surrogate && !key.virtual_key();
    if (text) return MRFROMLONG(type(e, key_char(key.ch)));
    return WinDefWindowProc(e.hwnd, WM_CHAR, mp1, mp2);
}

}  // namespace pm::mle
