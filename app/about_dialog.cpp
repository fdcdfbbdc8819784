/* The product-information dialog: shown modally, ended by OK or Esc. */
#include "app/about_dialog.h"

#include "app/editor_state.h"
#include "resources/ids.h"

MRESULT AboutDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_COMMAND && (SHORT1FROMMP(mp1) == DID_OK || SHORT1FROMMP(mp1) == DID_CANCEL)) {
        WinDismissDlg(hwnd, TRUE);
        return MRFROMLONG(0);
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

void ShowProductInformation(void) {
    WinDlgBox(HWND_DESKTOP, hwndClient, AboutDlgProc, 0, IDD_ABOUT, NULL);
}
