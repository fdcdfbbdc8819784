/* How the search dialogs end after reading an entry field. */
#pragma once

#include "platform/all.h"

/* Ends the dialog with usResult when the field read held text, else as if Abbruch was chosen. */
void DismissUnlessEmpty(HWND hwndDlg, ULONG cchRead, USHORT usResult);
