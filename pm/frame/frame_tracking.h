// Moving and sizing a frame with the mouse (dragging the title bar or the border) and with the
// keyboard (SC_MOVE, SC_SIZE: arrows, Enter keeps, Esc goes back).
#pragma once

#include "platform/window.h"
#include "pm/frame/frame_layout.h"

namespace pm {

// Starts a drag of a part at a screen cell; the frame holds the mouse until the button is up.
void begin_mouse_tracking(HWND frame, FrameHit part, int col, int row);
// Starts moving (FrameHit::TitleBar) or sizing (FrameHit::BottomRight) by keyboard.
void begin_keyboard_tracking(HWND frame, FrameHit part);
bool is_tracking(HWND frame);
bool is_keyboard_tracking(HWND frame);
// A mouse message while tracking, at a screen cell.
void track_mouse(HWND frame, ULONG msg, int col, int row);
// A key while tracking by keyboard; true when it was used.
bool track_key(HWND frame, USHORT vk);
// Ends tracking where the frame is now (another window took the keyboard, the frame is going).
void end_tracking(HWND frame);
// Around placing a frame: while it is moved or sized by keyboard, a client that takes the focus
// into itself when it is sized gives it back to the frame, which keeps the keys until Enter or Esc.
void begin_placing(HWND frame);
void end_placing(HWND frame);
// The frame lost the focus: keyboard tracking ends, unless its own client took the focus while
// the frame was being sized.
void tracking_focus_lost(HWND frame, HWND new_focus);
// While a frame is moved or sized by keyboard, a key for it or any window inside it goes to the
// frame untranslated (no accelerator runs meanwhile); answers whether it did.
bool redirect_tracking_key(QMSG& msg);

}  // namespace pm
