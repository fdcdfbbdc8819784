/* The product-information dialog. */
#pragma once

#include "platform/all.h"

/* Declares the procedure behind the modal dialog and the call showing it. */
MRESULT AboutDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
void ShowProductInformation(void);
