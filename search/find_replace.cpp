/* Find, Find next and Replace: the dialogs that take the search and replacement texts, the
   search step from the cursor to the end, the Replace loop, Replace all, and the Find next
   item's state. */
#include "search/find_replace.h"

#include <string.h>

#include "app/busy_pointer.h"
#include "app/editor_state.h"
#include "app/menu_state.h"
#include "resources/ids.h"
#include "search/dialog_result.h"

// The dialogs and the commands share szFindText and szReplaceText: a dialog procedure reads its
// entry fields into them, and its result tells the command what to do next. SearchStep hands the
// texts to the edit control, which leaves the match selected, so that a following MLM_INSERT
// replaces it and the next search goes on behind it. ReplaceCommand reopens its dialog for single
// steps, while FindCommand leaves further matches to FindNextCommand. Find next is enabled by a
// successful Find and disabled by a failed one or by a search started from Replace.
#define FIELD_LIMIT 50
#define TEXT_BUFFER 60

/* Fills a search record for a search from the cursor to the end of the text. */
static void FillSearchRecord(MLE_SEARCHDATA* psd) {
    memset(psd, 0, sizeof *psd);
    psd->cb = MLE_SEARCHDATA_CB;
    psd->pchFind = szFindText;
    psd->pchReplace = szReplaceText;
    psd->cchFind = (SHORT)strlen(szFindText);
    psd->cchReplace = (SHORT)strlen(szReplaceText);
    // -1 stands for the cursor in iptStart and for the end of the text in iptStop; a search does
    // not wrap round to earlier text.
    psd->iptStart = -1;
    psd->iptStop = -1;
}

/* Searches szFindText from the cursor on and selects the match; TRUE when found. */
static BOOL SearchStep(void) {
    MLE_SEARCHDATA sd;
    MRESULT mrFound;

    BusyPointerOn();
    FillSearchRecord(&sd);
    mrFound = WinSendMsg(hwndEdit, MLM_SEARCH, MPFROMLONG(MLFSEARCH_SELECTMATCH), MPFROMP(&sd));
    BusyPointerOff();
    return SHORT1FROMMR(mrFound) != 0;
}

static void ReportNotFound(PCSZ pszTitle) {
    WinMessageBox(HWND_DESKTOP, hwndClient, "Text nicht gefunden.", pszTitle, 0, MB_INFOBOX);
}

/* Reads an entry field; returns the length read. */
static ULONG ReadField(HWND hwndDlg, USHORT usField, char* pszBuffer) {
    // pszBuffer needs room for TEXT_BUFFER bytes; a full field of 50 characters takes 51 with its
    // terminating zero.
    return WinQueryDlgItemText(hwndDlg, usField, TEXT_BUFFER, pszBuffer);
}

static void LimitField(HWND hwndDlg, USHORT usField) {
    WinSendDlgItemMsg(hwndDlg, usField, EM_SETTEXTLIMIT, MPFROMSHORT(FIELD_LIMIT), MPVOID);
}

MRESULT FindDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_INITDLG:
            LimitField(hwnd, IDC_FINDTEXT);
            WinSetDlgItemText(hwnd, IDC_FINDTEXT, szFindText);
            WinSetFocus(HWND_DESKTOP, WinWindowFromID(hwnd, IDC_FINDTEXT));
            // TRUE tells the dialog manager that the focus was set here; otherwise it would set
            // the focus itself.
            return MRFROMLONG(TRUE);
        case WM_COMMAND:
            switch (SHORT1FROMMP(mp1)) {
                case DID_OK:
                    // An empty field ends as DID_CANCEL, so FindCommand does not search for an
                    // empty text.
                    DismissUnlessEmpty(hwnd, ReadField(hwnd, IDC_FINDTEXT, szFindText), DID_OK);
                    return MRFROMLONG(0);
                case DID_CANCEL:
                    WinDismissDlg(hwnd, DID_CANCEL);
                    return MRFROMLONG(0);
            }
            break;
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

MRESULT ReplaceDlgProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_INITDLG:
            LimitField(hwnd, IDC_CHANGETEXT);
            LimitField(hwnd, IDC_SEARCHTEXT);
            WinSetDlgItemText(hwnd, IDC_SEARCHTEXT, szFindText);
            WinSetDlgItemText(hwnd, IDC_CHANGETEXT, szReplaceText);
            // mp2 carries the pointer WinDlgBox was given, fFirstOpening in ReplaceCommand. On the
            // first opening no match has been searched for yet, so both replace buttons are off
            // and OK has to start a search.
            if (*(PULONG)PVOIDFROMMP(mp2) != 0) {
                WinEnableWindow(WinWindowFromID(hwnd, IDC_REPLACE), FALSE);
                WinEnableWindow(WinWindowFromID(hwnd, IDC_REPLACEALL), FALSE);
                WinSetFocus(HWND_DESKTOP, WinWindowFromID(hwnd, IDC_SEARCHTEXT));
            } else {
                WinSetFocus(HWND_DESKTOP, WinWindowFromID(hwnd, IDC_CHANGETEXT));
            }
            return MRFROMLONG(TRUE);
        case WM_COMMAND:
            switch (SHORT1FROMMP(mp1)) {
                case DID_OK:
                    // Only the search text must be filled in; an empty replacement is accepted
                    // here.
                    if (ReadField(hwnd, IDC_SEARCHTEXT, szFindText) != 0) {
                        ReadField(hwnd, IDC_CHANGETEXT, szReplaceText);
                        WinDismissDlg(hwnd, DID_OK);
                    } else {
                        WinDismissDlg(hwnd, DID_CANCEL);
                    }
                    return MRFROMLONG(0);
                case IDC_REPLACE:
                case IDC_REPLACEALL:
                    // The button's id becomes the dialog result. The search field is not read
                    // again, and an empty replacement field ends as cancel.
                    DismissUnlessEmpty(hwnd, ReadField(hwnd, IDC_CHANGETEXT, szReplaceText),
                                       SHORT1FROMMP(mp1));
                    return MRFROMLONG(0);
                case DID_CANCEL:
                    WinDismissDlg(hwnd, DID_CANCEL);
                    return MRFROMLONG(0);
            }
            break;
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

void FindCommand(void) {
    if ((USHORT)WinDlgBox(HWND_DESKTOP, hwndClient, FindDlgProc, 0, IDD_FIND, NULL) != DID_OK) return;
    if (SearchStep()) {
        SetMenuItemEnabled(IDM_FINDNEXT, TRUE);
    } else {
        ReportNotFound("Suchen");
        SetMenuItemEnabled(IDM_FINDNEXT, FALSE);
    }
}

void FindNextCommand(void) {
    if (!SearchStep()) {
        ReportNotFound("Suchen");
        SetMenuItemEnabled(IDM_FINDNEXT, FALSE);
    }
}

/* Replaces the selection (the match of the last Suchen), then every later match, as one step
   that one Undo takes back. A result past the text limit changes nothing: the edit control
   reports the overflow, and nothing is announced as done. */
static void ReplaceAll(void) {
    MLE_SEARCHDATA sd;
    MRESULT mrReplaced;

    BusyPointerOn();
    FillSearchRecord(&sd);
    mrReplaced = WinSendMsg(hwndEdit, MLM_SEARCH, MPFROMLONG(MLFSEARCH_CHANGEALL | MLFSEARCH_CHANGESELECTION),
                            MPFROMP(&sd));
    BusyPointerOff();
    if (SHORT1FROMMR(mrReplaced) != 0)
        WinMessageBox(HWND_DESKTOP, hwndClient, "Ersetzen beendet.", "Ersetzen", 0, MB_INFOBOX);
}

// Replace does not search on by itself. With the text "ab ab" and ab to become x, OK selects the
// first ab, Replace makes the text "x ab", and the next OK selects the second.
void ReplaceCommand(void) {
    ULONG fFirstOpening = 1;
    USHORT usResult =
        (USHORT)WinDlgBox(HWND_DESKTOP, hwndClient, ReplaceDlgProc, 0, IDD_REPLACE, &fFirstOpening);

    fFirstOpening = 0;
    for (;;) {
        switch (usResult) {
            case DID_OK:
                SetMenuItemEnabled(IDM_FINDNEXT, FALSE);
                if (!SearchStep()) {
                    ReportNotFound("Ersetzen");
                    return;
                }
                break;
            case IDC_REPLACE:
                WinSendMsg(hwndEdit, MLM_INSERT, MPFROMP(szReplaceText), MPVOID);
                break;
            case IDC_REPLACEALL:
                ReplaceAll();
                return;
            // Cancel, a required field left empty or a dialog that could not be opened ends the
            // loop.
            default:
                return;
        }
        usResult =
            (USHORT)WinDlgBox(HWND_DESKTOP, hwndClient, ReplaceDlgProc, 0, IDD_REPLACE, &fFirstOpening);
    }
}
