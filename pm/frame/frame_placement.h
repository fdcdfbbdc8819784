// Placing a frame on the screen and its controls inside it, in cells.
#pragma once

#include "pm/core/window.h"
#include "pm/frame/frame_data.h"

namespace pm {

// The screen in cells.
int screen_cols();
int screen_rows();
CellRect whole_screen();

// Moves and sizes a top-level frame to these screen cells.
void place_frame(HWND frame, const CellRect& place);
// The frame's layout at a size in its current state.
FrameLayout frame_layout(const FrameData& data, int cols, int rows);
// Positions the frame controls and the client for a frame of that size (cells), or hides them
// while it is minimised.
void format_frame(HWND frame, int cols, int rows);
// After the frame was moved or sized: remembers its normal place.
void note_frame_place(HWND frame);

}  // namespace pm
