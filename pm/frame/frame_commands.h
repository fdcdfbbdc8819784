// What a frame does with system commands and with the keys its windows left to it.
#pragma once

#include "platform/window.h"

namespace pm {

// WM_SYSCOMMAND: close, minimise, maximise, restore, move, size and the help commands; one that
// system_command_available refuses does nothing.
void frame_system_command(HWND frame, USHORT command);
// Help for the frame: a help system command, or WM_HELP (F1); handed to the help manager.
void frame_help(HWND frame, ULONG command);
// WM_CHAR at the frame; true when it was used. F10 starts menu mode, Alt+letter opens that
// submenu, Alt+Space the system menu, F1 asks for help; Alt+F4/F5/F7/F8/F9/F10 are the system
// commands close, restore, move, size, minimise and maximise. A minimised frame restores on Enter.
bool frame_key(HWND frame, MPARAM mp1, MPARAM mp2);

}  // namespace pm
