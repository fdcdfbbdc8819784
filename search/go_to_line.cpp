/* Go to line: asks for a line number, scrolls that line to the top of the view and puts the
   cursor at its start with a click at the control's top-left text cell. */
#include "search/go_to_line.h"

#include <limits.h>
#include <stdio.h>

#include "app/editor_state.h"
#include "resources/ids.h"
#include "search/dialog_result.h"

MRESULT GoLnDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_INITDLG:
            WinSetFocus(HWND_DESKTOP, WinWindowFromID(hwnd, IDC_LINENUMBER));
            return MRFROMLONG(TRUE);
        case WM_COMMAND:
            switch (SHORT1FROMMP(mp1)) {
                case DID_OK:
                    DismissUnlessEmpty(
                        hwnd, WinQueryDlgItemText(hwnd, IDC_LINENUMBER, sizeof szLineText, szLineText),
                        DID_OK);
                    return MRFROMLONG(0);
                case DID_CANCEL:
                    WinDismissDlg(hwnd, DID_CANCEL);
                    return MRFROMLONG(0);
            }
            break;
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

void GoToLineCommand(void) {
    long lNumber;
    LONG lLine;
    IPT iptLine;
    USHORT usClickY;

    if ((USHORT)WinDlgBox(HWND_DESKTOP, hwndClient, GoLnDlgProc, 0, IDD_GOTOLINE, NULL) != DID_OK) return;
    if (sscanf(szLineText, "%ld", &lNumber) != 1) return;
    /* Numbers beyond the 32-bit range are taken as its nearest end. */
    if (lNumber > INT_MAX) lNumber = INT_MAX;
    lLine = lNumber < 1 ? 0 : (LONG)lNumber - 1;
    iptLine = LONGFROMMR(WinSendMsg(hwndEdit, MLM_CHARFROMLINE, MPFROMLONG((ULONG)lLine), MPVOID));
    WinSendMsg(hwndEdit, MLM_SETFIRSTCHAR, MPFROMLONG((ULONG)iptLine), MPVOID);
    usClickY = (USHORT)(cyClient - 2 * cyStatus);
    WinSendMsg(hwndEdit, WM_BUTTON1DOWN, MPFROM2SHORT(0, usClickY), MPVOID);
    WinSendMsg(hwndEdit, WM_BUTTON1UP, MPFROM2SHORT(0, usClickY), MPVOID);
}
