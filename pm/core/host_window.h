// The frame that stands for the window of the system's own the desktop is shown in: the
// top-level frame filling the desktop moves, minimises and maximises that window.
#pragma once

#include "platform/window.h"
#include "pm/display/display.h"

namespace pm {

// The display's host window, when it has one.
display::HostWindow* host_window();

// Whether the frame's title bar and buttons act on the host window.
bool stands_for_host_window(HWND frame);

// Tells the display's host window which cells are the title bar that moves it.
void connect_host_window();

}  // namespace pm
