/* ClientWndProc with its branch table, and the window's creation, layout and destruction. */
#include "app/client_window.h"

#include <stdlib.h>

#include "app/command_routing.h"
#include "app/editor_state.h"
#include "app/font_choice.h"
#include "app/menu_state.h"
#include "app/status_line.h"
#include "document/document_commands.h"
#include "document/recovery_file.h"
#include "help/help_integration.h"
#include "keyboard/tab_expansion.h"
#include "resources/ids.h"

/* WM_CREATE: records the handles, creates and sets up the edit control. */
static MRESULT CreateEditorWindow(HWND hwnd) {
    // The handles go into the shared state first, because the calls below and the messages that
    // creation triggers read them before WinCreateStdWindow returns to MorvexMain.
    hwndClient = hwnd;
    hwndFrame = WinQueryWindow(hwndClient, QW_PARENT);
    hwndMenu = WinWindowFromID(hwndFrame, FID_MENU);
    // The strip is as high as a menu bar; LayOutEditorWindow and PaintStatusLine both use this
    // height and must agree on it.
    cyStatus = (USHORT)WinQuerySysValue(HWND_DESKTOP, SV_CYMENU);
    WinSetWindowText(hwndFrame, "MORVEX");

    // Created with no size, since the first WM_SIZE sets it. The client is also the owner, so the
    // control's notifications arrive in ClientWndProc as WM_CONTROL.
    hwndEdit = WinCreateWindow(hwndClient, WC_MLE, "", WS_VISIBLE | MLS_BORDER | MLS_VSCROLL | MLS_HSCROLL, 0,
                               0, 0, 0, hwndClient, HWND_TOP, ID_EDITCTL, NULL, NULL);
    pfnEditProc = WinSubclassWindow(hwndEdit, EditSubclassProc);
    WinSendMsg(hwndEdit, MLM_SETTEXTCOLOR, MPFROMLONG((ULONG)CLR_DEFAULT), MPVOID);
    WinSendMsg(hwndEdit, MLM_SETBACKCOLOR, MPFROMLONG((ULONG)CLR_BACKGROUND), MPVOID);
    ChooseEditFont();
    // Text beyond this limit raises MLN_OVERFLOW, which EditControlNotification answers with the
    // 64K message.
    WinSendMsg(hwndEdit, MLM_SETTEXTLIMIT, MPFROMLONG(65535), MPVOID);
    WinSendMsg(hwndEdit, MLM_SETTABSTOP, MPFROMLONG(64), MPVOID);
    WinSendMsg(hwndEdit, MLM_FORMAT, MPFROMSHORT(MLFIE_CFTEXT), MPVOID);
    WinSendMsg(hwndEdit, MLM_RESETUNDO, MPVOID, MPVOID);
    WinSetFocus(HWND_DESKTOP, hwndEdit);
    // ResetEditorState left the search text empty, so there is nothing to find again yet.
    SetMenuItemEnabled(IDM_FINDNEXT, FALSE);
    return MRFROMLONG(0);
}

/* WM_SIZE: the edit control takes everything below the status strip. A client lower than the
   strip gives the edit control no height at all. */
static void LayOutEditorWindow(MPARAM mp2) {
    LONG cyEdit;

    cxClient = SHORT1FROMMP(mp2);
    cyClient = SHORT2FROMMP(mp2);
    // With a client height of 300 and a strip of 20 the control gets 280; with a height of 10 the
    // result is -10, which the next line raises to 0. The origin is at the bottom left, so placing
    // the control at 0, 0 leaves the strip free at the top.
    cyEdit = (LONG)cyClient - (LONG)cyStatus;
    if (cyEdit < 0) cyEdit = 0;
    WinSetWindowPos(hwndEdit, HWND_TOP, 0, 0, cxClient, cyEdit, SWP_MOVE | SWP_SIZE);
    WinSetFocus(HWND_DESKTOP, hwndEdit);
}

MRESULT ClientWndProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_CREATE:
            return CreateEditorWindow(hwnd);
        case WM_SIZE:
            LayOutEditorWindow(mp2);
            return MRFROMLONG(0);
        case WM_DESTROY:
            WinDestroyWindow(hwndEdit);
            return MRFROMLONG(0);
        case WM_TIMER:
            // MeasureStatus only invalidates the client when a shown value changed; the drawing
            // follows in WM_PAINT.
            if (SHORT1FROMMP(mp1) == ID_STATUSTIMER) MeasureStatus();
            return MRFROMLONG(0);
        case WM_PAINT:
            PaintStatusLine();
            return MRFROMLONG(0);
        case WM_CONTROL:
            return EditControlNotification(hwnd, msg, mp1, mp2);
        case WM_MARKCLEAN:
            MarkDocumentClean();
            return MRFROMLONG(0);
        case WM_COMMAND:
            return RouteCommand(hwnd, msg, mp1, mp2);
        case WM_INITMENU:
            if (SHORT1FROMMP(mp1) == IDM_EDIT) InitEditMenu();
            return MRFROMLONG(0);
        case WM_LOADDOCUMENT:
            // MorvexMain sends this after copying the name into szFileName, so the load has
            // finished before the message loop starts.
            LoadDocument(hwndClient, hwndFrame, hwndEdit);
            return MRFROMLONG(0);
        case WM_DROPFILE:
            OpenDroppedDocument((PCSZ)PVOIDFROMMP(mp1));
            // The message hands over a malloc'd name: it is freed here once the open returns, so
            // the sender must not free it or use it again.
            free(PVOIDFROMMP(mp1));
            return MRFROMLONG(0);
        case WM_MINMAXFRAME:
            TitleOnMinMax((PSWP)PVOIDFROMMP(mp1));
            return MRFROMLONG(0);
        case WM_SAVEAPPLICATION:
            /* A shutdown, even one whose quit is refused: the text may be lost before an answer. */
            if (fModified) WriteRecoveryFile();
            return MRFROMLONG(0);
        case HM_ERROR:
            return HelpError(hwnd, msg, mp1, mp2);
        case HM_QUERY_KEYS_HELP:
            return MRFROMSHORT(PANEL_KEYS);
        default:
            return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
}
