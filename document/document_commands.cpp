/* Ties the document to a file: loads it, carries out New, Open, Save and Save as with their
   questions and boxes, and keeps the frame's title naming the file. */
#include "document/document_commands.h"

#include <stdio.h>
#include <string.h>

#include "app/busy_pointer.h"
#include "app/editor_state.h"
#include "document/file_form.h"
#include "document/file_transfer.h"
#include "document/recovery_file.h"
#include "document/working_directory.h"
#include "resources/ids.h"

#define TITLE_BASE "MORVEX"
#define TITLE_PREFIX "MORVEX -- "
#define TITLE_MAX 59 /* characters of a title, without its NUL */

static void ShowError(HWND hwndOwner, PCSZ pszText) {
    WinMessageBox(HWND_DESKTOP, hwndOwner, pszText, "Fehler", 0, MB_ERRORBOX);
}

/* A name the document can take: at most 259 characters, what the file dialog can return. A
   longer one is refused with a box. */
BOOL AcceptFileName(PCSZ pszName) {
    if (strlen(pszName) < sizeof szFileName) return TRUE;
    ShowError(hwndClient, "Dateiname ist zu lang.");
    return FALSE;
}

/* "MORVEX -- " and the file name; a name too long for the title shows its end after "...",
   from the first whole character that fits. */
static void SetNamedTitle(HWND hwndTitle) {
    char szTitle[TITLE_MAX + 1];
    size_t cchRoom = TITLE_MAX - strlen(TITLE_PREFIX);
    size_t cchName = strlen(szFileName);
    PCSZ pszEnd = szFileName;

    strcpy(szTitle, TITLE_PREFIX);
    if (cchName <= cchRoom) {
        strcat(szTitle, szFileName);
    } else {
        while (pszEnd < szFileName + cchName - (cchRoom - 3)) pszEnd = WinNextChar(hab, 0, 0, pszEnd);
        strcat(szTitle, "...");
        strcat(szTitle, pszEnd);
    }
    WinSetWindowText(hwndTitle, szTitle);
}

static void SendCommand(USHORT usCommand) {
    WinSendMsg(hwndClient, WM_COMMAND, MPFROMSHORT(usCommand), MPVOID);
}

/* Has the edit control's limit count what a file in the encoding holds: the bytes of UTF-8, else
   characters, one byte each. */
static void CountLimitFor(HWND hwndEditControl, USHORT usEncoding) {
    const BOOL fUtf8 = usEncoding == ENCODING_UTF8 || usEncoding == ENCODING_UTF8BOM;
    WinSendMsg(hwndEditControl, MLM_SETLIMITUNIT, MPFROMSHORT(fUtf8 ? MLLU_UTF8 : MLLU_CHARACTERS), MPVOID);
}

void SetFileEncoding(USHORT usEncoding) {
    usFileEncoding = usEncoding;
    CountLimitFor(hwndEdit, usEncoding);
}

/* A name that no file has yet: a new document that Save writes under it. */
static void StartNewFile(HWND hwndOwner, HWND hwndTitle) {
    WinMessageBox(HWND_DESKTOP, hwndOwner, "Angegebene Datei ist nicht vorhanden.", "Neue Datei", 0,
                  MB_INFOBOX);
    fNamed = 1;
    SetNamedTitle(hwndTitle);
    SetFileEncoding(LocaleEncoding());
    fModified = 1;
    FollowFileDirectory(hwndOwner);
}

/* Gives the edit control the file's text; the number of bytes it took. */
static LONG ImportText(HWND hwndEditControl, PVOID pBuffer, LONG cbText, BOOL fLfOnly) {
    IPT iptInsert = 0;

    /* Line breaks typed into a Unix text file are lone LFs, as its own. */
    WinSendMsg(hwndEditControl, MLM_FORMAT, MPFROMSHORT(fLfOnly ? MLFIE_NOTRANS : MLFIE_CFTEXT), MPVOID);
    WinSendMsg(hwndEditControl, MLM_SETIMPORTEXPORT, MPFROMP(pBuffer), MPFROMLONG((ULONG)cbText));
    return LONGFROMMR(
        WinSendMsg(hwndEditControl, MLM_IMPORT, MPFROMP(&iptInsert), MPFROMLONG((ULONG)cbText)));
}

/* The document is now the file's: its encoding and name, unchanged unless its text was recovered. */
static void TakeLoadedFile(HWND hwndOwner, HWND hwndTitle, HWND hwndEditControl, USHORT usEncoding,
                           BOOL fRecovered) {
    usFileEncoding = usEncoding;
    fNamed = 1;
    SetNamedTitle(hwndTitle);
    if (fRecovered) {
        /* The recovered text is a change to the file, though the load itself cannot be undone. */
        WinSendMsg(hwndEditControl, MLM_RESETUNDO, MPVOID, MPVOID);
        fModified = 1;
    } else {
        WinPostMsg(hwndOwner, WM_MARKCLEAN, MPVOID, MPVOID);
    }
    FollowFileDirectory(hwndOwner);
}

void LoadDocument(HWND hwndOwner, HWND hwndTitle, HWND hwndEditControl) {
    PVOID pBuffer = NULL;
    LONG lResult;
    LONG cbText;
    LONG cbImported;
    USHORT usEncoding;
    BOOL fLfOnly;
    BOOL fRecovered;

    BusyPointerOn();
    /* Taken before the read: a change in between makes Save ask, never overwrite unasked. */
    DosQueryFileStamp(szFileName, &fsDocument);
    lResult = ReadFileToBuffer(szFileName, &pBuffer);
    BusyPointerOff();

    switch (lResult) {
        case RC_NOFILE:
            StartNewFile(hwndOwner, hwndTitle);
            return;
        case RC_READERR:
            /* An existing file that cannot be read is never taken for a new one. */
            ShowError(hwndOwner, "Datei kann nicht gelesen werden.");
            WinSetWindowText(hwndTitle, TITLE_BASE);
            return;
        case RC_TOOBIG:
            ShowError(hwndOwner, "Datei ist zu groß -- 64K Grenze überschritten.");
            WinSetWindowText(hwndTitle, TITLE_BASE);
            return;
        case RC_NOMEM:
            ShowError(hwndOwner, "Speicher kann nicht angefordert werden.");
            return;
        default:
            break;
    }

    /* Unsaved text of an earlier run may take the file's place. */
    fRecovered = OfferRecoveryFile(hwndOwner, &pBuffer, &lResult);
    BusyPointerOn();
    usEncoding = FileEncoding((const char*)pBuffer, (ULONG)lResult);
    fLfOnly = HasOnlyLfLineEnds((const char*)pBuffer, (ULONG)lResult);
    cbText = DecodeFileText(usEncoding, &pBuffer, (ULONG)lResult);
    if (cbText == RC_NOMEM) {
        FreeFileBuffer(pBuffer);
        BusyPointerOff();
        ShowError(hwndOwner, "Speicher kann nicht angefordert werden.");
        return;
    }
    CountLimitFor(hwndEditControl, usEncoding);
    cbImported = ImportText(hwndEditControl, pBuffer, cbText, fLfOnly);
    FreeFileBuffer(pBuffer);
    /* A text the edit control refused (its limit box is up) is never taken for the file's. */
    if (cbText > 0 && cbImported == 0) {
        CountLimitFor(hwndEditControl, usFileEncoding);
        WinSetWindowText(hwndTitle, TITLE_BASE);
        BusyPointerOff();
        return;
    }
    TakeLoadedFile(hwndOwner, hwndTitle, hwndEditControl, usEncoding, fRecovered);
    BusyPointerOff();
}

void NewDocument(void) {
    IPT iptLength;

    if (fModified) {
        switch (
            WinMessageBox(HWND_DESKTOP, hwndClient, "Aktuelle Datei sichern?", "Neu", 0, MB_QUESTIONBOX)) {
            case MBID_YES:
                SendCommand(IDM_SAVE);
                if (usSaveResult == RESULT_DONE) break;
                usNewResult = RESULT_CANCELLED; /* a Save that did not write keeps the text */
                return;
            case MBID_NO:
                break;
            default:
                usNewResult = RESULT_CANCELLED;
                return;
        }
    }
    BusyPointerOn();
    iptLength = LONGFROMMR(WinSendMsg(hwndEdit, MLM_QUERYTEXTLENGTH, MPVOID, MPVOID));
    WinSendMsg(hwndEdit, MLM_DELETE, MPFROMLONG(0), MPFROMLONG((ULONG)iptLength));
    WinSendMsg(hwndEdit, MLM_FORMAT, MPFROMSHORT(MLFIE_CFTEXT), MPVOID); /* a new document's CR LF */
    SetFileEncoding(LocaleEncoding());
    fNamed = 0;
    ForgetRecoveryFile(); /* it belongs to the text just given up */
    WinSetWindowText(hwndFrame, TITLE_BASE);
    WinPostMsg(hwndClient, WM_MARKCLEAN, MPVOID, MPVOID);
    BusyPointerOff();
    usNewResult = RESULT_DONE;
}

/* Shows the file dialog of the given kind; TRUE when the user chose a name, which always fits
   szFileName. */
static BOOL ChooseFile(ULONG flKind, FILEDLG* pfd) {
    memset(pfd, 0, sizeof *pfd);
    pfd->cbSize = FILEDLG_CB;
    pfd->fl = flKind | FDS_CENTER;
    pfd->pszIDrive = szDrive;
    WinFileDlg(HWND_DESKTOP, hwndClient, pfd);
    return pfd->lReturn == DID_OK;
}

void OpenDocument(void) {
    FILEDLG fd;

    if (!ChooseFile(FDS_OPEN_DIALOG, &fd)) return;
    SendCommand(IDM_NEW);
    if (usNewResult == RESULT_CANCELLED) return;
    strcpy(szFileName, fd.szFullFile);
    LoadDocument(hwndClient, hwndFrame, hwndEdit);
}

void OpenDroppedDocument(PCSZ pszFile) {
    if (!AcceptFileName(pszFile)) return;
    SendCommand(IDM_NEW);
    if (usNewResult == RESULT_CANCELLED) return;
    strcpy(szFileName, pszFile);
    LoadDocument(hwndClient, hwndFrame, hwndEdit);
}

/* Asks whether to write over a file that another program changed since it was loaded or saved. */
static BOOL ConfirmOverwrite(void) {
    ULONG ulAnswer;

    BusyPointerOff();
    ulAnswer = WinMessageBox(HWND_DESKTOP, hwndClient,
                             "Die Datei wurde inzwischen von einem anderen Programm geändert.\n"
                             "Soll sie trotzdem überschrieben werden?",
                             "Sichern", 0, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2 | MB_MOVEABLE);
    BusyPointerOn();
    return ulAnswer == MBID_YES;
}

/* Asks whether a text that the file's encoding cannot hold is to be written as UTF-8. */
static BOOL ConfirmUtf8(void) {
    char szQuestion[160];
    ULONG ulAnswer;

    snprintf(szQuestion, sizeof szQuestion,
             "Die Datei enthält Zeichen, die in %s nicht gesichert werden können. "
             "Soll sie als UTF-8 gesichert werden?",
             EncodingName(usFileEncoding));
    BusyPointerOff();
    ulAnswer = WinMessageBox(HWND_DESKTOP, hwndClient, szQuestion, "Sichern", 0,
                             MB_YESCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2 | MB_MOVEABLE);
    BusyPointerOn();
    return ulAnswer == MBID_YES;
}

void SaveDocument(void) {
    ULONG cbText;
    PVOID pBuffer = NULL;
    IPT iptExport;
    ULONG cbExport;
    LONG lResult;
    FILESTAMP fsNow;

    usSaveResult = RESULT_CANCELLED;
    if (!fNamed) {
        SendCommand(IDM_SAVEAS);
        return;
    }
    /* The text's form may be longer than its file; the limit holds for the file's bytes. */
    cbText = (ULONG)LONGFROMMR(
        WinSendMsg(hwndEdit, MLM_QUERYFORMATTEXTLENGTH, MPFROMLONG(0), MPFROMLONG((ULONG)-1)));
    if (AllocExportBuffer(cbText, &pBuffer) == RC_NOMEM) {
        ShowError(hwndClient, "Speicher kann nicht angefordert werden.");
        return;
    }
    BusyPointerOn();
    WinSendMsg(hwndEdit, MLM_SETIMPORTEXPORT, MPFROMP(pBuffer), MPFROMLONG(cbText));
    iptExport = 0;
    cbExport = cbText;
    WinSendMsg(hwndEdit, MLM_EXPORT, MPFROMP(&iptExport), MPFROMP(&cbExport));
    lResult = EncodeFileText(usFileEncoding, &pBuffer, cbText);
    if (lResult == RC_UNSAVABLE && ConfirmUtf8()) {
        SetFileEncoding(ENCODING_UTF8); /* from now on */
        lResult = EncodeFileText(usFileEncoding, &pBuffer, cbText);
    }
    if (lResult >= 0) {
        const ULONG cbFile = (ULONG)lResult;
        /* A copy: after "Nein" the next Save asks again. */
        fsNow = fsDocument;
        do {
            lResult = WriteBufferToFile(szFileName, cbFile, pBuffer, &fsNow);
        } while (lResult == RC_CHANGED && ConfirmOverwrite());
    }
    if (lResult == RC_TOOBIG) ShowError(hwndClient, "Datei ist zu groß -- 64K Grenze überschritten.");
    if (lResult == RC_NOMEM) ShowError(hwndClient, "Speicher kann nicht angefordert werden.");
    if (lResult == RC_WRITEERR) ShowError(hwndClient, "Datei kann nicht gesichert werden.");
    if (lResult == RC_REPLACED)
        ShowError(hwndClient,
                  "Der Dateiname verweist jetzt auf eine andere Datei.\nEs wurde nichts gesichert.");
    if (lResult == RC_NODIRECTORY)
        ShowError(hwndClient, "Das Verzeichnis der Datei ist nicht vorhanden.\nEs wurde nichts gesichert.");
    FreeFileBuffer(pBuffer);
    if (lResult == 0) {
        fsDocument = fsNow;
        RemoveRecoveryFile();
        WinPostMsg(hwndClient, WM_MARKCLEAN, MPVOID, MPVOID);
        usSaveResult = RESULT_DONE;
    }
    BusyPointerOff();
}

void SaveDocumentAs(void) {
    FILEDLG fd;

    if (!ChooseFile(FDS_SAVEAS_DIALOG, &fd)) return;
    strcpy(szFileName, fd.szFullFile);
    fNamed = 1;
    fsDocument.ulKind = STAMP_NONE; /* the file dialog asked before a file is replaced */
    SetNamedTitle(hwndFrame);
    SendCommand(IDM_SAVE);
    FollowFileDirectory(hwndClient);
}

void TitleOnMinMax(PSWP pswp) {
    if (pswp->fl & SWP_MINIMIZE)
        WinSetWindowText(hwndFrame, TITLE_BASE);
    else if (fNamed == 1)
        SetNamedTitle(hwndFrame);
}
