/* The entry routine: start-up in its fixed order, the message loop with the exit question, and
   the teardown. */
#include "app/entry.h"

#include <stdio.h>
#include <string.h>

#include "app/client_window.h"
#include "app/editor_state.h"
#include "app/status_tick.h"
#include "document/document_commands.h"
#include "document/file_form.h"
#include "document/recovery_file.h"
#include "help/help_integration.h"
#include "resources/ids.h"

/* Said when the unsaved text could not be kept in any recovery file. */
#define RECOVERY_LOST "Der Text konnte in keiner Wiederherstellungsdatei gesichert werden."

/* The frame creation flags, handed to the frame by address. */
static ULONG flFrameCreateFlags = FCF_STANDARD;

/* Records the current drive as a letter, a colon and a NUL. */
static void RecordCurrentDrive(void) {
    ULONG ulDisk = 0;
    ULONG ulLogical = 0;
    DosQueryCurrentDisk(&ulDisk, &ulLogical);
    szDrive[0] = (char)('A' + ulDisk - 1);
    szDrive[1] = ':';
    szDrive[2] = '\0';
}

/* Asks whether to save before the program ends. Returns TRUE when the loop may end, FALSE when
   the quit is refused and the loop goes on. A shutdown may end the program before anyone
   answers, so the client kept the text in a recovery file first (the question says when it
   could not); it goes once the user saves or says No. */
static BOOL ConfirmQuit(HMQ hmq, HWND hwndClientWindow, const QMSG* pqmsgQuit) {
    BOOL fShutdown = LONGFROMMP(pqmsgQuit->mp1) == QUIT_SHUTDOWN;
    ULONG ulAnswer;
    QMSG qmsgNext;

    if (!fModified) return TRUE;
    ulAnswer = WinMessageBox(HWND_DESKTOP, hwndClientWindow,
                             fShutdown && fRecoveryLost ? "Datei vor dem Verlassen sichern?\n" RECOVERY_LOST
                                                        : "Datei vor dem Verlassen sichern?",
                             "Editor beenden", 0, MB_QUESTIONBOX);
    switch (ulAnswer) {
        case MBID_YES:
            WinSendMsg(hwndClientWindow, WM_COMMAND, MPFROMSHORT(IDM_SAVE), MPVOID);
            if (usSaveResult == RESULT_DONE) return TRUE;
            break; /* a Save that did not write keeps the text: the quit is refused */
        case MBID_NO:
            RemoveRecoveryFile();
            return TRUE;
        case MBID_ERROR:
            /* No answer can come (the terminal is gone, or an interrupt): keep the text. */
            if (!WriteRecoveryFile()) fputs("morvex: " RECOVERY_LOST "\n", stderr);
            return TRUE;
        default:
            /* A shutdown that came while the question was up closed it: it is asked anew. */
            if (WinPeekMsg(hab, &qmsgNext, NULLHANDLE, WM_QUIT, WM_QUIT, PM_NOREMOVE) &&
                LONGFROMMP(qmsgNext.mp1) == QUIT_SHUTDOWN)
                return FALSE;
            break;
    }
    WinCancelShutdown(hmq, TRUE);
    return FALSE;
}

int MorvexMain(int argc, char** argv) {
    HMQ hmq;
    HWND hwndFrameWindow;
    HWND hwndClientWindow = NULLHANDLE;
    QMSG qmsg;

    ResetEditorState();
    RecordCurrentDrive();
    hab = WinInitialize(0);
    hmq = WinCreateMsgQueue(hab, 0);
    WinRegisterClass(hab, "Edit", ClientWndProc, CS_SIZEREDRAW, 0);
    CreateHelpInstance();
    hwndFrameWindow = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flFrameCreateFlags, "Edit", NULL, 0, 0,
                                         ID_MAINWND, &hwndClientWindow);
    SetFileEncoding(LocaleEncoding()); /* the first document is a new one */
    WinStartTimer(hab, hwndClientWindow, ID_STATUSTIMER, StatusTickInterval());
    if (argc > 1 && AcceptFileName(argv[1])) {
        strcpy(szFileName, argv[1]);
        WinSendMsg(hwndClientWindow, WM_LOADDOCUMENT, MPVOID, MPVOID);
    }
    AssociateHelpInstance(hwndFrameWindow);

    do {
        while (WinGetMsg(hab, &qmsg, NULLHANDLE, 0, 0)) WinDispatchMsg(hab, &qmsg);
    } while (!ConfirmQuit(hmq, hwndClientWindow, &qmsg));

    DestroyHelpInstance();
    WinStopTimer(hab, hwndClientWindow, ID_STATUSTIMER);
    WinDestroyWindow(hwndFrameWindow);
    WinDestroyMsgQueue(hmq);
    WinTerminate(hab);
    return 0;
}
