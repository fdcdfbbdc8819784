// What a menu window keeps: its items, the highlight, and for bars the state of menu mode.
#pragma once

#include <string>
#include <vector>

#include "pm/core/window.h"
#include "pm/menu/menu.h"

namespace pm {

struct MenuItemData {
    USHORT style = 0;
    USHORT attribute = 0;
    USHORT id = 0;
    std::string text;
    HWND submenu = 0;  // the pull-down of a MIS_SUBMENU item

    bool is_separator() const { return (style & MIS_SEPARATOR) != 0; }
    bool is_disabled() const { return (attribute & MIA_DISABLED) != 0; }
    // Can be highlighted by the keyboard and chosen.
    bool selectable() const { return !is_separator() && !is_disabled(); }
};

struct MenuData final : WindowData {
    ULONG style = 0;
    HWND bar = 0;  // the bar this menu belongs to; a bar's own handle
    std::vector<MenuItemData> items;
    int highlighted = -1;
    int first_shown = 0;  // a pull-down shorter than its items: the first one in view

    // Menu mode, kept by bars.
    bool active = false;
    int open_item = -1;    // the bar item whose pull-down shows
    HWND saved_focus = 0;  // the focus to give back when menu mode ends

    bool is_bar() const { return (style & MS_ACTIONBAR) != 0; }
    bool is_title_button() const { return (style & MS_TITLEBUTTON) != 0; }
};

MenuData* menu_data(HWND hwnd);

// The items' texts, for the geometry.
std::vector<std::string> item_texts(const MenuData& menu);

// The next item from `from` in direction step (+1 / -1) that the keyboard may highlight,
// wrapping around; -1 when there is none.
int next_selectable(const MenuData& menu, int from, int step);

}  // namespace pm
