/* Writes the document's text to a new file beside it, "NAME.save"; for a document without a
   name, or when no file can be made beside it, "morvex.save" in the current directory, else in
   the user's state directory, else in the temporary directory. An existing file is never
   replaced: "NAME-2.save", "NAME-3.save" and so on are tried instead. The file is no more open
   than the document's own file, and private for a document without one. */
#include "document/recovery_file.h"

#include <stdio.h>
#include <string.h>

#include "app/editor_state.h"
#include "document/file_form.h"
#include "document/file_transfer.h"

#define RECOVERY_TRIES 99
#define RECOVERY_BASE "morvex"

/* Writes BASE.save, or the first of BASE-2.save, BASE-3.save ... that does not exist yet, at
   the place; FALSE when none could be made there. */
static BOOL WriteRecoveryFileAt(ULONG ulPlace, PCSZ pszBase, PVOID pBuffer, ULONG cbText,
                                PFILESTAMP pWritten) {
    char szRecovery[sizeof szFileName + 16];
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

void WriteRecoveryFile(void) {
    ULONG cbText = (ULONG)LONGFROMMR(
        WinSendMsg(hwndEdit, MLM_QUERYFORMATTEXTLENGTH, MPFROMLONG(0), MPFROMLONG((ULONG)-1)));
    PVOID pBuffer = NULL;
    IPT iptExport = 0;
    ULONG cbExport = cbText;
    FILESTAMP fsWritten;
    BOOL fWritten;
    LONG lEncoded;

    if (!fNamed && cbText == 0) return; /* nothing to keep */
    if (AllocExportBuffer(cbText, &pBuffer) != 0) return;
    WinSendMsg(hwndEdit, MLM_SETIMPORTEXPORT, MPFROMP(pBuffer), MPFROMLONG(cbText));
    WinSendMsg(hwndEdit, MLM_EXPORT, MPFROMP(&iptExport), MPFROMP(&cbExport));
    /* In the document's own encoding, in UTF-8 when that lacks a character (none is dropped);
       where neither can be made, its text as it is edited. */
    lEncoded = EncodeFileText(usFileEncoding, &pBuffer, cbText);
    if (lEncoded == RC_UNSAVABLE) lEncoded = EncodeFileText(ENCODING_UTF8, &pBuffer, cbText);
    if (lEncoded >= 0) cbText = (ULONG)lEncoded;
    fWritten = fNamed && EndsInFileName(szFileName) &&
               WriteRecoveryFileAt(NEWFILE_AS_NAMED, szFileName, pBuffer, cbText, &fsWritten);
    if (!fWritten)
        fWritten = WriteRecoveryFileAt(NEWFILE_AS_NAMED, RECOVERY_BASE, pBuffer, cbText, &fsWritten);
    if (!fWritten) fWritten = WriteRecoveryFileAt(NEWFILE_STATE, RECOVERY_BASE, pBuffer, cbText, &fsWritten);
    if (!fWritten) fWritten = WriteRecoveryFileAt(NEWFILE_TEMP, RECOVERY_BASE, pBuffer, cbText, &fsWritten);
    FreeFileBuffer(pBuffer);
    if (!fWritten) return;
    /* The older copy goes only once the newer one is on disk. */
    RemoveRecoveryFile();
    fsRecovery = fsWritten;
}

void RemoveRecoveryFile(void) {
    if (fsRecovery.ulKind == STAMP_NONE) return;
    DosDeleteStampedFile(&fsRecovery);
    fsRecovery.ulKind = STAMP_NONE;
}
