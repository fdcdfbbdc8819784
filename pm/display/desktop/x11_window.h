// What SDL leaves out on X11, where the window is there; elsewhere these do nothing.
#pragma once

#include <SDL.h>

#include <optional>

namespace pm::desktop {

// Watches the window's connection: one that breaks (the X server ended, the program's
// connection was killed) and a window destroyed from outside are noted instead of ending the
// program, as Xlib's own handlers would.
void watch_x11_window(SDL_Window* window);
// Whether the window or its connection was lost; SDL's events (SDL_SYSWMEVENT) tell of a window
// destroyed from outside.
bool x11_window_lost(const SDL_Event& event);
bool x11_window_lost();

// Asks the window manager to size the window in steps of a cell.
void size_x11_window_in_cells(SDL_Window* window, int cell_width, int cell_height);

// Whether a window manager runs on the window's X screen (EWMH's check window is there); true off
// X11, where the desktop always manages windows.
bool window_manager_runs(SDL_Window* window);

// The shown top-level windows of the X screen whose class name is `name`.
int x11_shown_windows_of_class(SDL_Window* window, const char* name);

// The desktop's font density from the X resources (Xft.dpi), where the X server has one.
std::optional<double> x11_resource_dpi();

}  // namespace pm::desktop
