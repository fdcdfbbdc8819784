// Frame windows (WC_FRAME) and their title bars (WC_TITLEBAR): what other parts of the window
// system use of them.
#pragma once

#include "platform/window.h"

namespace pm {

// WinCreateWindow(WC_FRAME) takes a pointer to the FCF_ creation flags as control data: they say
// which frame controls to create; the menu, accelerator table and icon are the resources under
// the frame's window id. Without control data a frame has no controls and its client area is
// the whole frame.

enum class FrameState { Normal, Minimized, Maximized };
FrameState frame_state(HWND frame);

// Registers WC_FRAME and WC_TITLEBAR and installs the accelerator translation.
void register_frame_classes();

}  // namespace pm
