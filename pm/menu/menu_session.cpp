// Menu mode: opening and closing pull-downs (WM_INITMENU first), walking them with the
// keyboard, mnemonics, the mouse, and choosing an item (WM_COMMAND or WM_SYSCOMMAND posted).
#include "pm/menu/menu_session.h"

#include <algorithm>
#include <vector>

#include "pm/core/mnemonics.h"
#include "pm/core/window.h"
#include "pm/formats/cp850_case.h"
#include "pm/menu/accelerator_table.h"
#include "pm/menu/menu_data.h"
#include "pm/menu/menu_geometry.h"
#include "pm/menu/menu_text.h"

namespace pm {
namespace {

// Runs menu mode as a small state machine kept in the bar's MenuData: whether it is active, which
// item is open, what is highlighted and where the focus was. Keys and mouse events may arrive at
// the bar or at a pull-down; menu_key and menu_mouse trace them to the bar and end in choose,
// open_item, set_highlight or end_mode. enter_mode must run before open_item, which gives up when
// the mode is not active. Sending messages and moving the focus can run other handlers, so state
// is set before such calls or looked up again after them.
void repaint(HWND hwnd) {
    WinInvalidateRect(hwnd, nullptr, FALSE);
}

HWND open_pulldown(const MenuData& bar) {
    // The bounds test covers both -1, nothing open, and an index beyond the present items.
    if (bar.open_item < 0 || bar.open_item >= static_cast<int>(bar.items.size())) return 0;
    return bar.items[static_cast<std::size_t>(bar.open_item)].submenu;
}

// How many items a pull-down window shows, within its border.
int items_shown(HWND pulldown) {
    return screen_cells(pulldown).rows - 2;
}

void set_highlight(HWND menu, int index) {
    MenuData* data = menu_data(menu);
    // An unchanged highlight returns early, so mouse moves within one item cause no repainting.
    if (!data || data->highlighted == index) return;
    data->highlighted = index;
    // A pull-down taller than the screen scrolls to keep the highlighted item in view.
    if (!data->is_bar())
        data->first_shown = first_item_shown(static_cast<int>(data->items.size()), index, data->first_shown,
                                             items_shown(menu));
    repaint(menu);
}

void enter_mode(HWND bar) {
    MenuData* data = menu_data(bar);
    // Entering twice must do nothing, or saved_focus would be overwritten with a menu window.
    if (!data || data->active) return;
    data->active = true;
    // The focus has to be read before the bar takes it below.
    data->saved_focus = WinQueryFocus(HWND_DESKTOP);
    // The capture brings in mouse events from outside the menu, which is how a click elsewhere can
    // end the mode.
    set_capture(bar);
    WinSetFocus(HWND_DESKTOP, bar);
}

// Hides the open pull-down; the bar keeps menu mode.
void close_pulldown(HWND bar) {
    MenuData* data = menu_data(bar);
    if (!data) return;
    // The handle is fetched first because open_pulldown finds it through open_item, which is
    // cleared next.
    const HWND sub = open_pulldown(*data);
    data->open_item = -1;
    if (!sub) return;
    set_highlight(sub, -1);
    WinShowWindow(sub, FALSE);
    // The bar is looked up again since hiding a window may run handlers; it gets the focus only if
    // it still exists and is still in menu mode.
    if (menu_data(bar) && menu_data(bar)->active) WinSetFocus(HWND_DESKTOP, bar);
}

void end_mode(HWND bar, bool restore_focus) {
    MenuData* data = menu_data(bar);
    if (!data || !data->active) return;
    const HWND sub = open_pulldown(*data);
    // Clearing the flag before the focus moves makes menu_lost_focus return at its own test
    // instead of ending the mode a second time.
    data->active = false;
    data->open_item = -1;
    const HWND focus = data->saved_focus;
    data->saved_focus = 0;
    set_highlight(bar, -1);
    repaint(bar);
    if (sub) {
        set_highlight(sub, -1);
        WinShowWindow(sub, FALSE);
    }
    // The capture is released only if the bar still holds it, so another window's capture is left
    // alone.
    if (capture() == bar) set_capture(0);
    const HWND owner = WinQueryWindow(bar, QW_OWNER);
    // The owner stands in when the saved window is gone or is itself a menu.
    const HWND back = find_window(focus) && !is_menu_window(focus) ? focus : owner;
    if (restore_focus) {
        WinSetFocus(HWND_DESKTOP, back);
        return;
    }
    // The focus went to another window (a message box): the frame, activated again, gives it
    // back to the window that had it before menu mode, not to the bar.
    if (Window* frame = find_window(top_level_of(bar)); frame && is_menu_window(frame->last_focus))
        frame->last_focus = back;
}

// Shows the pull-down of a bar item, after telling the bar's owner with WM_INITMENU so that the
// items' states are current. With the keyboard, its first selectable item is highlighted.
void open_item(HWND bar, int index, bool keyboard) {
    MenuData* data = menu_data(bar);
    if (!data || index < 0 || index >= static_cast<int>(data->items.size())) return;
    if (data->open_item == index) return;
    close_pulldown(bar);
    set_highlight(bar, index);
    // The item is copied because the owner may replace the items while it handles WM_INITMENU,
    // which would leave a reference dangling.
    const MenuItemData item = data->items[static_cast<std::size_t>(index)];
    // A bar item without a pull-down just stays highlighted, with the previous pull-down already
    // closed.
    if (!item.submenu) return;
    WinSendMsg(WinQueryWindow(bar, QW_OWNER), WM_INITMENU, MPFROMSHORT(item.id), MPFROMHWND(item.submenu));
    // The owner's handler may have destroyed a menu, ended the mode or moved the highlight, so
    // everything is checked again before the pull-down opens.
    data = menu_data(bar);
    MenuData* sub = menu_data(item.submenu);
    if (!data || !data->active || !sub || data->highlighted != index) return;

    // Measuring comes after WM_INITMENU so that texts changed by the owner count towards the size
    // of the box.
    const PulldownMetrics m = pulldown_metrics(item_texts(*sub));
    const CellRect bar_cells = screen_cells(bar);
    const auto spans = bar_spans(item_texts(*data), !data->is_title_button());
    const int screen_cols = WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN) / kCellWidth;
    const int screen_rows = WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN) / kCellHeight;
    const CellRect place = pulldown_place(bar_cells.col + spans[static_cast<std::size_t>(index)].col,
                                          bar_cells.row + 1, m.cols, m.rows, screen_cols, screen_rows);
    // Written directly rather than through set_highlight, which would scroll by the window's old
    // height; the new height is known only from place.
    sub->highlighted = keyboard ? next_selectable(*sub, -1, +1) : -1;
    sub->first_shown =
        first_item_shown(static_cast<int>(sub->items.size()), sub->highlighted, 0, place.rows - 2);
    data->open_item = index;
    // Window positions count from the bottom of the screen: with 25 rows, a box of 10 at row 1 has
    // its lower edge 25 - 1 - 10 = 14 cells up.
    WinSetWindowPos(item.submenu, HWND_TOP, place.col * kCellWidth,
                    (screen_rows - place.row - place.rows) * kCellHeight, place.cols * kCellWidth,
                    place.rows * kCellHeight, SWP_MOVE | SWP_SIZE | SWP_SHOW | SWP_ZORDER);
    repaint(item.submenu);
    WinSetFocus(HWND_DESKTOP, item.submenu);
}

// Chooses an item: a bar item with a pull-down opens it; a command ends menu mode and is
// posted to the bar's owner. Separators and disabled items do nothing.
void choose(HWND bar, HWND menu, int index, bool keyboard) {
    const MenuData* data = menu_data(menu);
    if (!data || index < 0 || index >= static_cast<int>(data->items.size())) return;
    const MenuItemData& item = data->items[static_cast<std::size_t>(index)];
    if (!item.selectable()) return;
    if (item.submenu) {
        // Pull-downs open from the bar only; choosing a submenu item inside a pull-down does
        // nothing.
        if (menu == bar) {
            enter_mode(bar);
            open_item(bar, index, keyboard);
        }
        return;
    }
    // The id and the message are taken before end_mode, whose focus changes may run handlers that
    // alter the items.
    const USHORT id = item.id;
    const ULONG msg = (item.style & MIS_SYSCOMMAND) ? WM_SYSCOMMAND : WM_COMMAND;
    // The focus goes back before the command is posted, so the owner handles it with the earlier
    // window focused. Outside menu mode this call does nothing and the command is still posted.
    end_mode(bar, true);
    WinPostMsg(WinQueryWindow(bar, QW_OWNER), msg, MPFROMSHORT(id), MPFROM2SHORT(CMDSRC_MENU, FALSE));
}

// An index of -1 means no match; unique tells a pull-down whether to choose the item or only
// highlight it.
struct MnemonicMatch {
    int index = -1;
    bool unique = false;
};

// The item a typed character selects: the only item with that mnemonic, or, when several share
// it, the next enabled one after the current highlight.
MnemonicMatch find_mnemonic(const MenuData& menu, std::uint8_t ch) {
    std::vector<int> matches;
    for (std::size_t i = 0; i < menu.items.size(); ++i) {
        const MenuItemData& item = menu.items[i];
        if (item.is_separator()) continue;
        const auto m = mnemonic_of(split_menu_text(item.text).label);
        if (m && same_character_ignoring_case(*m, ch)) matches.push_back(static_cast<int>(i));
    }
    if (matches.empty()) return {};
    // A sole match is returned even when disabled, so callers rely on choose or their own test to
    // refuse it.
    if (matches.size() == 1) return {matches.front(), true};
    const int n = static_cast<int>(menu.items.size());
    for (int step = 1; step <= n; ++step) {
        // The search wraps: with 5 items and the highlight on 3 it tries 4, 0, 1, 2 and then 3
        // itself, and with no highlight (-1) it starts at 0.
        const int i = (menu.highlighted + step + n) % n;
        for (int m : matches)
            if (m == i && menu.items[static_cast<std::size_t>(i)].selectable()) return {i, false};
    }
    return {};
}

// Help for an item ends the menu mode first: the help window takes the focus.
void ask_item_help(HWND bar, USHORT id) {
    end_mode(bar, true);
    // The hook is optional; without it, F1 only ends menu mode.
    if (hooks().item_help) hooks().item_help(WinQueryWindow(bar, QW_OWNER), id);
}

bool pulldown_key(HWND bar, HWND sub, const KeyStroke& key) {
    MenuData* data = menu_data(sub);
    if (!data) return true;
    if (key.flags & KC_VIRTUALKEY) {
        switch (key.vk) {
            case VK_UP:
                set_highlight(sub, next_selectable(*data, data->highlighted, -1));
                return true;
            case VK_DOWN:
                set_highlight(sub, next_selectable(*data, data->highlighted, +1));
                return true;
            case VK_HOME:
                // A start of -1 means no current item, so a step of +1 gives the first selectable
                // item and -1 the last.
                set_highlight(sub, next_selectable(*data, -1, +1));
                return true;
            case VK_END:
                set_highlight(sub, next_selectable(*data, -1, -1));
                return true;
            case VK_ENTER:
            case VK_NEWLINE:
                choose(bar, sub, data->highlighted, true);
                return true;
            case VK_F1:
                if (data->highlighted >= 0)
                    ask_item_help(bar, data->items[std::size_t(data->highlighted)].id);
                return true;
            default:
                break;
        }
    }
    // A stroke can carry a virtual key and a character, so keys not handled above reach this test.
    // The upper limit keeps the cast to one byte from changing the character.
    if ((key.flags & KC_CHAR) && !(key.flags & (KC_CTRL | KC_ALT)) && key.ch > ' ' && key.ch <= 0xFF) {
        const MnemonicMatch m = find_mnemonic(*data, static_cast<std::uint8_t>(key.ch));
        // A shared mnemonic only moves the highlight, so that repeated presses step through the
        // items that have it.
        if (m.unique)
            choose(bar, sub, m.index, true);
        else if (m.index >= 0)
            set_highlight(sub, m.index);
    }
    return true;
}

bool bar_key(HWND bar, const KeyStroke& key) {
    MenuData* data = menu_data(bar);
    if (!data) return true;
    const HWND sub = open_pulldown(*data);
    if (key.flags & KC_VIRTUALKEY) {
        switch (key.vk) {
            case VK_ESC:
                // Esc goes back one level at a time: first the pull-down closes, then menu mode
                // ends.
                if (sub)
                    close_pulldown(bar);
                else
                    end_mode(bar, true);
                return true;
            case VK_F10:
                end_mode(bar, true);
                return true;
            case VK_LEFT:
            case VK_RIGHT: {
                const int next = next_selectable(*data, data->highlighted, key.vk == VK_RIGHT ? +1 : -1);
                if (next < 0) return true;
                // An open pull-down moves along with the highlight; if the next item has none, the
                // open one closes and the item is only highlighted.
                if (sub && data->items[std::size_t(next)].submenu)
                    open_item(bar, next, true);
                else {
                    if (sub) close_pulldown(bar);
                    set_highlight(bar, next);
                }
                return true;
            }
            case VK_F1:
                // With a pull-down open, F1 is left to pulldown_key, which asks about the item
                // highlighted there.
                if (!sub && data->highlighted >= 0) {
                    ask_item_help(bar, data->items[std::size_t(data->highlighted)].id);
                    return true;
                }
                break;
            case VK_UP:
            case VK_DOWN:
            case VK_ENTER:
            case VK_NEWLINE:
                // While nothing is open, these keys act on the highlighted bar item; choose
                // ignores an index of -1.
                if (!sub) {
                    choose(bar, bar, data->highlighted, true);
                    return true;
                }
                break;
            default:
                break;
        }
    }
    const bool character = (key.flags & KC_CHAR) && !(key.flags & KC_CTRL) && key.ch > ' ' && key.ch <= 0xFF;
    // An open pull-down gets plain letters, while Alt+letter still addresses the bar. A letter
    // that matches nothing here is swallowed.
    if (character && (!sub || (key.flags & KC_ALT))) {
        const MnemonicMatch m = find_mnemonic(*data, static_cast<std::uint8_t>(key.ch));
        if (m.index >= 0) choose(bar, bar, m.index, true);
        return true;
    }
    return sub ? pulldown_key(bar, sub, key) : true;
}

// Where a screen cell lies for a bar in menu mode: on one of its items, on an item of the open
// pull-down, or elsewhere.
struct MenuHit {
    bool on_bar = false;
    int bar_item = -1;
    HWND pulldown = 0;
    // Stays -1 on a border or a separator even though pulldown is set.
    int pulldown_item = -1;
    int scroll = 0;  // on the mark in the border of a shortened pull-down: -1 up, +1 down
};

// Scrolls a shortened pull-down by one item.
void scroll_pulldown(HWND pulldown, int step) {
    MenuData* data = menu_data(pulldown);
    if (!data) return;
    const int count = static_cast<int>(data->items.size());
    // With 20 items and 8 shown, the first one in view stays between 0 and 12.
    data->first_shown = std::clamp(data->first_shown + step, 0, std::max(count - items_shown(pulldown), 0));
    repaint(pulldown);
}

MenuHit hit_at(HWND bar, int col, int row) {
    MenuHit hit;
    const MenuData* data = menu_data(bar);
    if (!data) return hit;
    const CellRect bar_cells = screen_cells(bar);
    if (bar_cells.contains(col, row)) {
        hit.on_bar = true;
        // Spans count from the bar's left edge, so the bar's own column is taken off the screen
        // column.
        hit.bar_item =
            bar_item_at(bar_spans(item_texts(*data), !data->is_title_button()), col - bar_cells.col);
        return hit;
    }
    const HWND sub = open_pulldown(*data);
    const MenuData* sub_data = menu_data(sub);
    const CellRect sub_cells = screen_cells(sub);
    if (sub_data && WinIsWindowVisible(sub) && sub_cells.contains(col, row)) {
        hit.pulldown = sub;
        const int index = pulldown_item_at(static_cast<int>(sub_data->items.size()), row - sub_cells.row,
                                           sub_data->first_shown, sub_cells.rows - 2);
        if (index >= 0 && !sub_data->items[std::size_t(index)].is_separator()) hit.pulldown_item = index;
        const int shown = sub_cells.rows - 2;
        // The whole border row scrolls, not just the cell with the mark, under the same conditions
        // that make paint_pulldown draw the mark.
        if (row == sub_cells.row && sub_data->first_shown > 0) hit.scroll = -1;
        if (row == sub_cells.row + sub_cells.rows - 1 &&
            sub_data->first_shown + shown < static_cast<int>(sub_data->items.size()))
            hit.scroll = 1;
    }
    return hit;
}

}  // namespace

bool menu_key(HWND hwnd, MPARAM mp1, MPARAM mp2) {
    const MenuData* data = menu_data(hwnd);
    if (!data) return false;
    const HWND bar = data->bar;
    const MenuData* bar_data = menu_data(bar);
    // A false result tells the caller that the key was not used, because the bar is not in menu
    // mode.
    if (!bar_data || !bar_data->active) return false;
    const KeyStroke key = key_stroke_from(mp1, mp2);
    // Releases are swallowed during menu mode, so they do not act a second time.
    if (key.flags & KC_KEYUP) return true;
    return bar_key(bar, key);
}

void menu_mouse(HWND hwnd, ULONG msg, MPARAM mp1) {
    const MenuData* data = menu_data(hwnd);
    if (!data) return;
    const HWND bar = data->bar;
    const MenuData* bar_data = menu_data(bar);
    if (!bar_data) return;
    int col = 0, row = 0;
    // The point is relative to the window that got the message, which under capture may be the bar
    // while the mouse is over a pull-down; screen cells settle that. The SHORT casts keep the
    // sign, so 65535 is read as -1, just outside the window.
    window_point_to_cell(hwnd, POINTL{SHORT(SHORT1FROMMP(mp1)), SHORT(SHORT2FROMMP(mp1))}, col, row);
    const MenuHit hit = hit_at(bar, col, row);
    const bool active = bar_data->active;
    switch (msg) {
        case WM_BUTTON1DOWN:
        case WM_BUTTON1DBLCLK:
            if (hit.bar_item >= 0) {
                if (active && bar_data->open_item == hit.bar_item)
                    end_mode(bar, true);  // a second click on the open item closes the menu
                else
                    choose(bar, bar, hit.bar_item, false);
            } else if (hit.scroll) {
                // Scrolling is tested before the plain pull-down case, because a hit on a
                // scrolling border has pulldown set as well.
                scroll_pulldown(hit.pulldown, hit.scroll);
            } else if (hit.pulldown) {
                // Pressing only highlights; the choice is made when the button is released.
                set_highlight(hit.pulldown, hit.pulldown_item);
            } else if (active) {
                end_mode(bar, true);
            }
            return;
        case WM_MOUSEMOVE:
            if (!active) return;
            // Moving along the bar switches pull-downs only once one is open, and only to an item
            // that has its own.
            if (hit.bar_item >= 0 && bar_data->open_item >= 0 && hit.bar_item != bar_data->open_item &&
                bar_data->items[std::size_t(hit.bar_item)].submenu) {
                open_item(bar, hit.bar_item, false);
            } else if (hit.scroll) {
                scroll_pulldown(hit.pulldown, hit.scroll);
            } else if (hit.pulldown) {
                set_highlight(hit.pulldown, hit.pulldown_item);
            }
            return;
        case WM_BUTTON1UP:
            // A release on the bar, a border or a separator chooses nothing, so the click that
            // opened a pull-down leaves it open.
            if (active && hit.pulldown && hit.pulldown_item >= 0)
                choose(bar, hit.pulldown, hit.pulldown_item, false);
            return;
        default:
            return;
    }
}

void menu_lost_focus(HWND hwnd, HWND new_focus) {
    const MenuData* data = menu_data(hwnd);
    if (!data) return;
    const HWND bar = data->bar;
    const MenuData* bar_data = menu_data(bar);
    if (!bar_data || !bar_data->active) return;
    const MenuData* next = menu_data(new_focus);
    if (next && next->bar == bar) return;  // moving within the same menu
    // The focus is already on its way to another window and must not be pulled back, hence false.
    end_mode(bar, false);
}

bool select_menu_item(HWND menu, USHORT id, bool include_submenus) {
    const MenuData* data = menu_data(menu);
    if (!data) return false;
    const HWND bar = data->bar;
    // The search starts at the bar even when a pull-down was passed in.
    const auto place = find_menu_item(bar, id, include_submenus);
    if (!place) return false;
    const MenuData* bar_data = menu_data(bar);
    if (place->menu == bar) {
        // True means that the item was found; a disabled one is still not chosen.
        choose(bar, bar, static_cast<int>(place->index), true);
        return true;
    }
    for (std::size_t i = 0; bar_data && i < bar_data->items.size(); ++i) {
        if (bar_data->items[i].submenu != place->menu) continue;
        enter_mode(bar);
        open_item(bar, static_cast<int>(i), true);
        // This replaces the first selectable item that open_item highlighted. The item is shown to
        // the reader but not chosen.
        set_highlight(place->menu, static_cast<int>(place->index));
        return true;
    }
    return false;
}

void start_menu_mode(HWND bar) {
    MenuData* data = menu_data(bar);
    if (!data || data->active) return;
    enter_mode(bar);
    // If no item can be highlighted, the index is -1 and menu mode still runs.
    set_highlight(bar, next_selectable(*data, -1, +1));
}

bool open_menu_by_mnemonic(HWND bar, std::uint8_t ch) {
    const MenuData* data = menu_data(bar);
    if (!data) return false;
    const MnemonicMatch m = find_mnemonic(*data, ch);
    // A disabled sole match is refused here, so the caller learns that nothing opened.
    if (m.index < 0 || !data->items[std::size_t(m.index)].selectable()) return false;
    choose(bar, bar, m.index, true);
    return true;
}

void open_first_submenu(HWND bar) {
    const MenuData* data = menu_data(bar);
    if (!data || data->items.empty()) return;
    // Going through choose enters menu mode when needed and leaves a disabled first item alone.
    choose(bar, bar, 0, true);
}

bool in_menu_mode(HWND bar) {
    const MenuData* data = menu_data(bar);
    return data && data->active;
}

void end_menu_mode(HWND bar) {
    // Does nothing when the bar is not in menu mode; otherwise the focus returns to the saved
    // window or the owner.
    end_mode(bar, true);
}

}  // namespace pm
