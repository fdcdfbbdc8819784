/* Ends a search dialog by what its field held. */
#include "search/dialog_result.h"

void DismissUnlessEmpty(HWND hwndDlg, ULONG cchRead, USHORT usResult) {
    WinDismissDlg(hwndDlg, cchRead != 0 ? usResult : DID_CANCEL);
}
