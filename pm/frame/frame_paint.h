// Drawing a frame in answer to WM_PAINT: its border, or its icon while minimised.
#pragma once

#include "platform/window.h"

namespace pm {

void paint_frame(HWND frame);

}  // namespace pm
