// The window's scale, pixels per font pixel: the desktop's own, and what fits the screen.
#pragma once

namespace pm::desktop {

inline constexpr int kMaxScale = 4;

// The desktop's own scale: Xft.dpi in the X resources, else GDK_SCALE, else the screen's pixels
// per inch. A Wayland compositor scales the window for its output itself. Needs SDL's video.
int scale_for_screen();

// The scale, made smaller until a window of that many cells fits in the screen's usable area.
int fitting_scale(int scale, int cols, int rows);

}  // namespace pm::desktop
