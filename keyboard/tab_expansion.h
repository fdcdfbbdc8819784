/* The edit control's subclass: the Tab key inserts spaces. */
#pragma once

#include "platform/all.h"

MRESULT EditSubclassProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
