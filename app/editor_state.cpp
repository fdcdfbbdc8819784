/* The editor state's storage. */
#include "app/editor_state.h"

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
char szFileName[80];
char szDrive[3];
char szFindText[60];
char szReplaceText[60];
char szLineText[20];
SHORT fModified;
BOOL fNamed;
FILESTAMP fsDocument;
BOOL fUndoDone;
SHORT usNewResult;
SHORT usSaveResult;
USHORT usLine;
USHORT usColumn;
SHORT fShownModified;
HELPINIT HelpInit;
