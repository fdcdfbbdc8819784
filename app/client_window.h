/* The editor window: the client of the main frame, host of the edit control. */
#pragma once

#include "platform/all.h"

MRESULT ClientWndProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
