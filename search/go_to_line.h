/* Go to line, with its dialog. */
#pragma once

#include "platform/all.h"

MRESULT GoLnDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
void GoToLineCommand(void);
