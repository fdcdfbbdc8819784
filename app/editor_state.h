/* The editor state: program-wide variables, zero or empty at start, living for the whole run. */
#pragma once

#include "platform/all.h"

extern HAB hab;
extern HWND hwndFrame;
extern HWND hwndClient;
extern HWND hwndMenu;
extern HWND hwndEdit;
extern HWND hwndHelp;
extern PFNWP pfnEditProc;
extern USHORT cyStatus;
extern USHORT cxClient;
extern USHORT cyClient;
extern char szFileName[CCHMAXPATH];
extern char szDrive[3];
extern char szFindText[60];
extern char szReplaceText[60];
extern char szLineText[20];
extern SHORT fModified;
extern BOOL fNamed;
extern FILESTAMP fsDocument; /* the document's file as last loaded or saved */
extern FILESTAMP fsRecovery; /* the recovery file last written; STAMP_NONE when there is none */
extern BOOL fRecoveryLost;   /* the text could not be kept in any recovery file at the last try */
extern BOOL fUndoDone;
extern SHORT usNewResult;
extern SHORT usSaveResult;
extern USHORT usLine;
extern USHORT usColumn;
extern SHORT fShownModified;
extern USHORT usFileEncoding; /* the encoding of the document's file (ENCODING_ in document/file_form.h) */
extern HELPINIT HelpInit;

/* Sets every variable above back to zero or empty, as at the start of the process. */
void ResetEditorState(void);

/* Outcomes kept in usNewResult and usSaveResult. */
#define RESULT_DONE 1
#define RESULT_CANCELLED 2

/* The four kinds of message box. */
#define MB_ERRORBOX (MB_OK | MB_ERROR | MB_MOVEABLE)
#define MB_WARNINGBOX (MB_OK | MB_WARNING | MB_MOVEABLE)
#define MB_INFOBOX (MB_OK | MB_INFORMATION | MB_MOVEABLE)
#define MB_QUESTIONBOX (MB_YESNOCANCEL | MB_ICONQUESTION | MB_MOVEABLE)

/* The private messages of the client window. */
#define WM_LOADDOCUMENT WM_USER
#define WM_MARKCLEAN (WM_USER + 1)
