// Menu mode inside the menu windows: keys and mouse events while a bar is active.
#pragma once

#include "platform/window.h"

namespace pm {

// WM_CHAR at a bar or pull-down; true when menu mode took the key.
bool menu_key(HWND hwnd, MPARAM mp1, MPARAM mp2);
// Mouse messages at a bar or pull-down (or at the bar holding the capture).
void menu_mouse(HWND hwnd, ULONG msg, MPARAM mp1);
// The focus moved from a bar or pull-down to new_focus.
void menu_lost_focus(HWND hwnd, HWND new_focus);
// MM_SELECTITEM: the bar item with that id (or the one whose pull-down holds it) opens.
bool select_menu_item(HWND menu, USHORT id, bool include_submenus);

}  // namespace pm
