// The desktop session the environment names (WAYLAND_DISPLAY, DISPLAY), read the same way by
// everything that reaches the desktop: the window, the clipboard tools, the choice of display.
#pragma once

namespace pm::display {

struct DesktopSession {
    bool wayland = false;  // WAYLAND_DISPLAY set and not empty
    bool x11 = false;      // DISPLAY set and not empty
    bool any() const { return wayland || x11; }
};

DesktopSession named_desktop_session();

}  // namespace pm::display
