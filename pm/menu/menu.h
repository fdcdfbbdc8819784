// Menu windows (WC_MENU): menu bars, their pull-downs and the title-row buttons of frames, with
// menu mode for keyboard and mouse.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/window.h"
#include "pm/menu/menu_template.h"

namespace pm {

// Menu window styles.
inline constexpr ULONG MS_ACTIONBAR = 0x00000001;  // a horizontal bar; otherwise a pull-down
inline constexpr ULONG MS_TITLEBUTTON =
    0x00000008;  // buttons of a frame's title row: no padding, title colours

// A menu window with these items. Every submenu becomes a pull-down: a hidden top-level menu
// window owned by the menu, with the submenu's id as its window id. The notifications of a bar
// and its pull-downs (WM_INITMENU, WM_COMMAND, WM_SYSCOMMAND) go to the bar's owner.
// WinCreateWindow(WC_MENU) with a stored template as control data does the same.
HWND create_menu(HWND parent, HWND owner, USHORT id, ULONG style, std::span<const MenuTemplateItem> items);
// Replaces every item of a menu (and its pull-downs).
void set_menu_items(HWND menu, std::span<const MenuTemplateItem> items);

// Where an item is: the menu window that holds it and that menu's id (the submenu id that
// WM_INITMENU names).
struct MenuItemPlace {
    HWND menu = 0;
    USHORT menu_id = 0;
    std::size_t index = 0;
};
std::optional<MenuItemPlace> find_menu_item(HWND menu, USHORT id, bool include_submenus);
// The attributes of an item found by find_menu_item.
USHORT menu_item_attribute(const MenuItemPlace& place);

// Menu mode of a bar. F10: the first item is highlighted, nothing is open yet. Alt+letter: the
// item with that mnemonic opens; false when the bar has no such item.
void start_menu_mode(HWND bar);
bool open_menu_by_mnemonic(HWND bar, std::uint8_t ch);
// Opens the pull-down of the bar's first item (a frame's system menu).
void open_first_submenu(HWND bar);
bool in_menu_mode(HWND bar);
void end_menu_mode(HWND bar);

bool is_menu_window(HWND hwnd);
// A frame shows as active while it is the active window or one of its pull-downs is.
bool frame_looks_active(HWND frame);

void register_menu_classes();

}  // namespace pm
