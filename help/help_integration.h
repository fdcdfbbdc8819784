/* The help instance, the Help menu's commands and the help manager's messages. */
#pragma once

#include "platform/all.h"

void CreateHelpInstance(void);
void AssociateHelpInstance(HWND hwndFrameWindow);
void DestroyHelpInstance(void);
void HelpCommand(USHORT usCommand);
MRESULT HelpError(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
