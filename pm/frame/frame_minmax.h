// Minimising, maximising and restoring a frame, and following the screen's size.
#pragma once

#include "platform/window.h"

namespace pm {

// WM_ADJUSTWINDOWPOS: a request with SWP_MINIMIZE, SWP_MAXIMIZE or SWP_RESTORE becomes the
// place of that state; the frame sends itself WM_MINMAXFRAME with it first (the frame passes
// it on to the client), then takes the new state.
void adjust_frame_pos(HWND frame, SWP& swp);
// WM_DESKTOPSIZE: maximised and screen-filling frames follow the screen, others stay on it.
void fit_frame_to_screen(HWND frame);

}  // namespace pm
