// Drawing a menu window in answer to WM_PAINT.
#pragma once

#include "platform/window.h"

namespace pm {

void paint_menu(HWND hwnd);

}  // namespace pm
