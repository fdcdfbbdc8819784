/* The editor state's storage, and its reset to the start of a run. */
#include "app/editor_state.h"

#include <string.h>

// Holds what the window procedure, the status strip and the quit question share: window handles,
// the document's name and change state, and the last measured cursor position. MorvexMain calls
// ResetEditorState before it creates any window, because WM_CREATE then stores the handles here
// and a later reset would lose them.
HAB hab;
HWND hwndFrame;
HWND hwndClient;
HWND hwndMenu;
HWND hwndEdit;
HWND hwndHelp;
PFNWP pfnEditProc;
USHORT cyStatus;
USHORT cxClient;
USHORT cyClient;
char szFileName[CCHMAXPATH];
// Exactly a drive letter, a colon and the closing NUL.
char szDrive[3];
char szFindText[60];
char szReplaceText[60];
char szLineText[20];
SHORT fModified;
BOOL fNamed;
FILESTAMP fsDocument;
FILESTAMP fsRecovery;
BOOL fRecoveryLost;
BOOL fUndoDone;
SHORT usNewResult;
SHORT usSaveResult;
USHORT usLine;
USHORT usColumn;
// The value of fModified at the last repaint MeasureStatus asked for; a difference triggers the
// next one.
SHORT fShownModified;
USHORT usFileEncoding;
HELPINIT HelpInit;

void ResetEditorState(void) {
    hab = NULLHANDLE;
    hwndFrame = NULLHANDLE;
    hwndClient = NULLHANDLE;
    hwndMenu = NULLHANDLE;
    hwndEdit = NULLHANDLE;
    hwndHelp = NULLHANDLE;
    pfnEditProc = NULL;
    cyStatus = 0;
    cxClient = 0;
    cyClient = 0;
    memset(szFileName, 0, sizeof szFileName);
    memset(szDrive, 0, sizeof szDrive);
    memset(szFindText, 0, sizeof szFindText);
    memset(szReplaceText, 0, sizeof szReplaceText);
    memset(szLineText, 0, sizeof szLineText);
    fModified = 0;
    fNamed = FALSE;
    memset(&fsDocument, 0, sizeof fsDocument);
    memset(&fsRecovery, 0, sizeof fsRecovery);
    fRecoveryLost = FALSE;
    fUndoDone = FALSE;
    usNewResult = 0;
    usSaveResult = 0;
    usLine = 0;
    usColumn = 0;
    fShownModified = 0;
    usFileEncoding = 0;
    memset(&HelpInit, 0, sizeof HelpInit);
}
