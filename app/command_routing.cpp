/* Routes every command to its handler, carries out the plain edit requests, Exit and Product
   information, and sets the Edit submenu's items each time it opens. */
#include "app/command_routing.h"

#include "app/about_dialog.h"
#include "app/editor_state.h"
#include "app/menu_state.h"
#include "document/document_commands.h"
#include "help/help_integration.h"
#include "resources/ids.h"
#include "search/find_replace.h"
#include "search/go_to_line.h"

/* Sends one edit request, both parameters 0, ignoring the result. */
static void SendEditRequest(ULONG msg) {
    WinSendMsg(hwndEdit, msg, MPVOID, MPVOID);
}

// Also reached without the menu: ConfirmQuit sends IDM_SAVE this way and then reads usSaveResult.
MRESULT RouteCommand(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    USHORT usCommand = SHORT1FROMMP(mp1);

    switch (usCommand) {
        case IDM_NEW:
            NewDocument();
            break;
        case IDM_OPEN:
            OpenDocument();
            break;
        case IDM_SAVE:
            SaveDocument();
            break;
        case IDM_SAVEAS:
            SaveDocumentAs();
            break;
        case IDM_EXIT:
            // WM_CLOSE has no case in ClientWndProc, so default processing posts WM_QUIT. That
            // ends the inner message loop in MorvexMain, where ConfirmQuit asks about unsaved text
            // before the window is destroyed.
            WinSendMsg(hwndClient, WM_CLOSE, MPVOID, MPVOID);
            break;
        case IDM_UNDO:
            SendEditRequest(MLM_UNDO);
            // Set after the request, because an MLN_CHANGE sent during the undo would clear the
            // flag in EditControlNotification. The next change to the text clears it.
            fUndoDone = 1;
            break;
        case IDM_CUT:
            SendEditRequest(MLM_CUT);
            break;
        case IDM_COPY:
            SendEditRequest(MLM_COPY);
            break;
        case IDM_PASTE:
            SendEditRequest(MLM_PASTE);
            break;
        case IDM_CLEAR:
            SendEditRequest(MLM_CLEAR);
            break;
        case IDM_FIND:
            FindCommand();
            break;
        case IDM_FINDNEXT:
            FindNextCommand();
            break;
        case IDM_REPLACE:
            ReplaceCommand();
            break;
        case IDM_GOTOLINE:
            GoToLineCommand();
            break;
        case IDM_HELPFORHELP:
        case IDM_HELPEXTENDED:
        case IDM_HELPKEYS:
        case IDM_HELPINDEX:
            HelpCommand(usCommand);
            // Unlike the other commands with a handler, these also go on to default processing.
            return WinDefWindowProc(hwnd, msg, mp1, mp2);
        case IDM_ABOUT:
            ShowProductInformation();
            break;
        default:
            return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
    return MRFROMLONG(0);
}

void InitEditMenu(void) {
    LONG lMinSel = LONGFROMMR(WinSendMsg(hwndEdit, MLM_QUERYSEL, MPFROMSHORT(MLFQS_MINSEL), MPVOID));
    LONG lMaxSel = LONGFROMMR(WinSendMsg(hwndEdit, MLM_QUERYSEL, MPFROMSHORT(MLFQS_MAXSEL), MPVOID));
    // Equal ends mean an empty selection: 5 and 5 disable Cut, Copy and Clear, 5 and 9 enable
    // them.
    BOOL fSelection = lMinSel != lMaxSel;
    ULONG ulFormatInfo;
    MRESULT mrUndo;

    SetMenuItemEnabled(IDM_CUT, fSelection);
    SetMenuItemEnabled(IDM_COPY, fSelection);
    SetMenuItemEnabled(IDM_CLEAR, fSelection);
    // Only the presence of text matters; the format information is filled in but not read.
    SetMenuItemEnabled(IDM_PASTE, WinQueryClipbrdFmtInfo(hab, CF_TEXT, &ulFormatInfo));
    mrUndo = WinSendMsg(hwndEdit, MLM_QUERYUNDO, MPVOID, MPVOID);
    // The low half of the reply is nonzero when the control can undo; fUndoDone keeps the item
    // enabled after an Undo command even when it is zero.
    SetMenuItemEnabled(IDM_UNDO, SHORT1FROMMR(mrUndo) != 0 || fUndoDone != 0);
}
