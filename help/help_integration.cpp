/* Online help through the help manager: one instance for the run, bound to the help library
   and the help table in the executable; the Help menu's requests; help errors. */
#include "help/help_integration.h"

#include "app/editor_state.h"
#include "resources/ids.h"

/* The help table given as a resource id: 0xFFFF in the high half, the id in the low half. */
#define HELP_TABLE_RESOURCE(id) ((PHELPTABLE)(std::uintptr_t)MAKEULONG((id), 0xFFFF))

static void ShowHelpWarning(PCSZ pszText) {
    WinMessageBox(HWND_DESKTOP, HWND_DESKTOP, pszText, "Fehler", 0, MB_WARNINGBOX);
}

static void EndHelp(void) {
    WinDestroyHelpInstance(hwndHelp);
    hwndHelp = NULLHANDLE;
}

void CreateHelpInstance(void) {
    HelpInit.cb = HELPINIT_CB;
    HelpInit.ulReturnCode = 0;
    HelpInit.pszTutorialName = NULL;
    HelpInit.phtHelpTable = HELP_TABLE_RESOURCE(ID_MAINWND);
    HelpInit.hmodHelpTableModule = 0;
    HelpInit.hmodAccelActionBarModule = 0;
    HelpInit.idAccelTable = 0;
    HelpInit.idActionBar = 0;
    HelpInit.pszHelpWindowTitle = (PSZ) "Morvex Hilfe";
    HelpInit.fShowPanelId = 0;
    HelpInit.pszHelpLibraryName = (PSZ) "MORVEX.HLP";

    hwndHelp = WinCreateHelpInstance(hab, &HelpInit);
    if (hwndHelp == NULLHANDLE) {
        ShowHelpWarning("Hilfe ist nicht verfügbar.");
    } else if (HelpInit.ulReturnCode != 0) {
        ShowHelpWarning("Hilfe wegen Fehler beendet");
        EndHelp();
    }
}

void AssociateHelpInstance(HWND hwndFrameWindow) {
    if (hwndHelp != NULLHANDLE) WinAssociateHelpInstance(hwndHelp, hwndFrameWindow);
}

void DestroyHelpInstance(void) {
    if (hwndHelp != NULLHANDLE) WinDestroyHelpInstance(hwndHelp);
}

void HelpCommand(USHORT usCommand) {
    switch (usCommand) {
        case IDM_HELPFORHELP:
            if (hwndHelp != NULLHANDLE) WinSendMsg(hwndHelp, HM_DISPLAY_HELP, MPVOID, MPVOID);
            break;
        case IDM_HELPEXTENDED:
            WinPostMsg(hwndFrame, WM_SYSCOMMAND, MPFROMSHORT(SC_HELPEXTENDED), MPVOID);
            break;
        case IDM_HELPKEYS:
            WinPostMsg(hwndFrame, WM_SYSCOMMAND, MPFROMSHORT(SC_HELPKEYS), MPVOID);
            break;
        case IDM_HELPINDEX:
            WinPostMsg(hwndFrame, WM_SYSCOMMAND, MPFROMSHORT(SC_HELPINDEX), MPVOID);
            break;
    }
}

MRESULT HelpError(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (hwndHelp != NULLHANDLE && ULONGFROMMP(mp1) == HMERR_NO_MEMORY) {
        ShowHelpWarning("Hilfe wegen Fehler beendet");
        EndHelp();
    } else {
        ShowHelpWarning("Fehler bei Hilfe aufgetreten");
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}
