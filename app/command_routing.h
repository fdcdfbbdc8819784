/* Command routing and the Edit submenu's item states. */
#pragma once

#include "platform/all.h"

MRESULT RouteCommand(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
void InitEditMenu(void);
