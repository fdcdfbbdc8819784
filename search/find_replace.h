/* Find, Find next and Replace, with their dialogs. */
#pragma once

#include "platform/all.h"

MRESULT FindDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
MRESULT ReplaceDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
void FindCommand(void);
void FindNextCommand(void);
void ReplaceCommand(void);
