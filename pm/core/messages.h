// Messages the window system's parts exchange among themselves (0x0F00-0x0FFF).
#pragma once

#include "platform/types.h"

namespace pm {

// Pasted text, sent to the focus window: mp1 = const char* code page 850 bytes, mp2 = length.
// WinDefWindowProc turns it into WM_CHARs to the same window.
inline constexpr ULONG WM_PASTETEXT = 0x0F00;
// The desktop changed its size; sent to every top-level window: mp1 = MPFROM2SHORT(cx, cy) pixels.
inline constexpr ULONG WM_DESKTOPSIZE = 0x0F01;
// WinSetWindowText stored a new window text; sent to that window afterwards.
inline constexpr ULONG WM_TEXTCHANGED = 0x0F02;

}  // namespace pm
