// Item handling inside the menu windows: the MM_ item messages and removing the pull-downs.
#pragma once

#include "platform/window.h"

namespace pm {

// MM_QUERYITEMCOUNT, MM_SETITEMATTR, MM_QUERYITEMATTR, MM_QUERYITEMTEXT, MM_SETITEMTEXT.
MRESULT menu_item_message(HWND menu, ULONG msg, MPARAM mp1, MPARAM mp2);
// Destroys the pull-downs of a menu's items (they are top-level windows, not its children).
void destroy_menu_items(HWND menu);

}  // namespace pm
