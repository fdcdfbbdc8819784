// The display in a window of the desktop's own (X11 or Wayland, through SDL): the cell grid
// drawn with the compiled font at a whole scale, keys, text input, mouse, clipboards, pointer
// shapes, title and icon.
#pragma once

#include <memory>
#include <string>

#include "pm/display/display.h"

namespace pm::desktop {

struct DesktopOptions {
    int scale = 0;  // pixels per font pixel, 1-4; 0: from the screen's pixel density
    int cols = 80;
    int rows = 25;
};

// Opens the window, shown with the first flush; nothing, with the reason in `error`, when no
// desktop can be reached.
std::unique_ptr<display::Display> open_desktop_display(const DesktopOptions& options, std::string& error);

}  // namespace pm::desktop
