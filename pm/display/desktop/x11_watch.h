// Watching the window's X11 connection, where the window is on X11: a connection that breaks
// (the X server ended, the program's connection was killed) and a window destroyed from
// outside are noted instead of ending the program, as Xlib's own handlers would.
#pragma once

#include <SDL.h>

namespace pm::desktop {

void watch_x11_window(SDL_Window* window);
// Whether the window or its connection was lost; SDL's events (SDL_SYSWMEVENT) tell of a window
// destroyed from outside.
bool x11_window_lost(const SDL_Event& event);
bool x11_window_lost();

}  // namespace pm::desktop
