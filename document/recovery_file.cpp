/* Keeps the document's unsaved text in a recovery file: "NAME.save" beside the document; for a
   document without a name, or when no file can be made beside it, "morvex.save" in the current
   directory, else in the user's state directory, else in the temporary directory. A new file
   never replaces another: "NAME-2.save", "NAME-3.save" and so on are tried instead. Once written,
   the same file is rewritten each time, and "NAME.save" found newer than the document when it is
   loaded is offered and then taken as its recovery file. The file is no more open than the
   document's own file, its group included, and private for a document without one. */
#include "document/recovery_file.h"

#include <stdio.h>
#include <string.h>
#include <time.h>

#include "app/editor_state.h"
#include "document/file_form.h"
#include "document/file_transfer.h"

#define RECOVERY_TRIES 99
#define RECOVERY_BASE "morvex"
#define CCHRECOVERY (sizeof szFileName + 16)

/* Writes BASE.save, or the first of BASE-2.save, BASE-3.save ... that does not exist yet, at
   the place; FALSE when none could be made there. */
static BOOL WriteRecoveryFileAt(ULONG ulPlace, PCSZ pszBase, PVOID pBuffer, ULONG cbText,
                                PFILESTAMP pWritten) {
    char szRecovery[CCHRECOVERY];
    PCFILESTAMP pModel = fNamed ? &fsDocument : NULL;
    APIRET rc;
    int i;

    for (i = 1; i <= RECOVERY_TRIES; i++) {
        if (i == 1)
            snprintf(szRecovery, sizeof szRecovery, "%s.save", pszBase);
        else
            snprintf(szRecovery, sizeof szRecovery, "%s-%d.save", pszBase, i);
        rc = DosWriteNewFile(szRecovery, pBuffer, cbText, ulPlace, pModel, pWritten);
        if (rc == NO_ERROR) return TRUE;
        if (rc != ERROR_FILE_EXISTS) return FALSE;
    }
    return FALSE;
}

/* TRUE when the name ends in a file name of its own, not in a separator or a directory ("."). */
static BOOL EndsInFileName(PCSZ pszName) {
    PCSZ pszLast = pszName;
    PCSZ pch;

    for (pch = pszName; *pch; pch++)
        if (*pch == '\\' || *pch == '/' || (*pch == ':' && pch == pszName + 1)) pszLast = pch + 1;
    return *pszLast != '\0' && strcmp(pszLast, ".") != 0 && strcmp(pszLast, "..") != 0;
}

/* Writes the text to a new recovery file in the first place that takes it. */
static BOOL WriteNewRecoveryFile(PVOID pBuffer, ULONG cbText, PFILESTAMP pWritten) {
    if (fNamed && EndsInFileName(szFileName) &&
        WriteRecoveryFileAt(NEWFILE_AS_NAMED, szFileName, pBuffer, cbText, pWritten))
        return TRUE;
    return WriteRecoveryFileAt(NEWFILE_AS_NAMED, RECOVERY_BASE, pBuffer, cbText, pWritten) ||
           WriteRecoveryFileAt(NEWFILE_STATE, RECOVERY_BASE, pBuffer, cbText, pWritten) ||
           WriteRecoveryFileAt(NEWFILE_TEMP, RECOVERY_BASE, pBuffer, cbText, pWritten);
}

BOOL WriteRecoveryFile(void) {
    ULONG cbText = (ULONG)LONGFROMMR(
        WinSendMsg(hwndEdit, MLM_QUERYFORMATTEXTLENGTH, MPFROMLONG(0), MPFROMLONG((ULONG)-1)));
    PVOID pBuffer = NULL;
    IPT iptExport = 0;
    ULONG cbExport = cbText;
    FILESTAMP fsWritten;
    BOOL fWritten = FALSE;
    LONG lEncoded;

    fRecoveryLost = FALSE;
    if (!fNamed && cbText == 0) return TRUE; /* nothing to keep */
    fRecoveryLost = TRUE;                    /* until a file holds the text */
    if (AllocExportBuffer(cbText, &pBuffer) != 0) return FALSE;
    WinSendMsg(hwndEdit, MLM_SETIMPORTEXPORT, MPFROMP(pBuffer), MPFROMLONG(cbText));
    WinSendMsg(hwndEdit, MLM_EXPORT, MPFROMP(&iptExport), MPFROMP(&cbExport));
    /* In the document's own encoding, in UTF-8 when that lacks a character (none is dropped);
       where neither can be made, its text as it is edited. */
    lEncoded = EncodeFileText(usFileEncoding, &pBuffer, cbText);
    if (lEncoded == RC_UNSAVABLE) lEncoded = EncodeFileText(ENCODING_UTF8, &pBuffer, cbText);
    if (lEncoded >= 0) cbText = (ULONG)lEncoded;
    /* The file written before is rewritten while it is as it was left. */
    if (fsRecovery.ulKind == STAMP_FILE) {
        fsWritten = fsRecovery;
        fWritten = DosReplaceStampedFile(&fsWritten, pBuffer, cbText) == NO_ERROR;
        if (fWritten) fsRecovery = fsWritten;
    }
    if (!fWritten && WriteNewRecoveryFile(pBuffer, cbText, &fsWritten)) {
        /* The older copy goes only once the newer one is on disk. */
        RemoveRecoveryFile();
        fsRecovery = fsWritten;
        fWritten = TRUE;
    }
    FreeFileBuffer(pBuffer);
    fRecoveryLost = !fWritten;
    return fWritten;
}

void RemoveRecoveryFile(void) {
    if (fsRecovery.ulKind == STAMP_NONE) return;
    DosDeleteStampedFile(&fsRecovery);
    fsRecovery.ulKind = STAMP_NONE;
}

void ForgetRecoveryFile(void) {
    fsRecovery.ulKind = STAMP_NONE;
}

/* TRUE when the first stamp's file was modified after the second's. */
static BOOL IsNewer(PCFILESTAMP pfs, PCFILESTAMP pfsThan) {
    if (pfs->llModified != pfsThan->llModified) return pfs->llModified > pfsThan->llModified;
    return pfs->lModifiedNs > pfsThan->lModifiedNs;
}

BOOL OfferRecoveryFile(HWND hwndOwner, PVOID* ppBuffer, LONG* plSize) {
    char szRecovery[CCHRECOVERY];
    char szQuestion[160];
    FILESTAMP fsFound;
    time_t tModified;
    struct tm tmModified;
    PVOID pRecovered = NULL;
    LONG lRecovered;

    if (fsDocument.ulKind != STAMP_FILE || !EndsInFileName(szFileName)) return FALSE;
    snprintf(szRecovery, sizeof szRecovery, "%s.save", szFileName);
    if (DosQueryOwnFileStamp(szRecovery, &fsFound) != NO_ERROR || fsFound.ulKind != STAMP_FILE ||
        !IsNewer(&fsFound, &fsDocument))
        return FALSE;
    /* It stays until the text is saved or given up at the exit question, whatever is answered. */
    fsRecovery = fsFound;
    tModified = (time_t)fsFound.llModified;
    localtime_r(&tModified, &tmModified);
    snprintf(szQuestion, sizeof szQuestion,
             "Es gibt eine Wiederherstellungsdatei vom %d.%d.%d, %d:%02d. Soll ihr Text geladen werden?",
             tmModified.tm_mday, tmModified.tm_mon + 1, tmModified.tm_year + 1900, tmModified.tm_hour,
             tmModified.tm_min);
    if (WinMessageBox(HWND_DESKTOP, hwndOwner, szQuestion, "Wiederherstellen", 0,
                      MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON1 | MB_MOVEABLE) != MBID_YES)
        return FALSE;
    lRecovered = ReadFileToBuffer(szRecovery, &pRecovered);
    if (lRecovered < 0) return FALSE;
    FreeFileBuffer(*ppBuffer);
    *ppBuffer = pRecovered;
    *plSize = lRecovered;
    return TRUE;
}
