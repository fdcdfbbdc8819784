// WinDefDlgProc: what a dialog does with the messages its procedure leaves alone.
#include "pm/core/messages.h"
#include "pm/dialog/dialog_manager.h"
#include "pm/frame/frame_commands.h"

using namespace pm;

MRESULT WinDefDlgProc(HWND hwndDlg, ULONG msg, MPARAM mp1, MPARAM mp2) {
    DialogRecord* dialog = find_dialog(hwndDlg);
    if (!dialog) return WinDefWindowProc(hwndDlg, msg, mp1, mp2);
    const PFNWP frame_proc = dialog->frame_proc;
    switch (msg) {
        case WM_INITDLG:
            return MRFROMLONG(FALSE);  // the dialog manager gives the focus
        case WM_COMMAND:
            WinDismissDlg(hwndDlg, SHORT1FROMMP(mp1));
            return MRFROMLONG(0);
        case WM_CONTROL:
            return MRFROMLONG(0);
        case WM_CLOSE:
            // Closing from the system menu or the frame cancels, as Esc does.
            WinPostMsg(hwndDlg, WM_COMMAND, MPFROMSHORT(DID_CANCEL), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
            return MRFROMLONG(0);
        case WM_CHAR:
            // The frame's keys first (moving it, its system menu, Alt+F4); no key leaves the dialog.
            return MRFROMLONG(frame_key(hwndDlg, mp1, mp2) || dialog_key(*dialog, mp1, mp2));
        case WM_DESKTOPSIZE:
            return refit_dialog(*dialog, mp1, mp2);
        case WM_DESTROY:
            forget_dialog(hwndDlg);
            break;
    }
    return frame_proc ? frame_proc(hwndDlg, msg, mp1, mp2) : WinDefWindowProc(hwndDlg, msg, mp1, mp2);
}
