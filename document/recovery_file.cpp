/* Writes the document's text to a new file beside it, "NAME.save", or, for a document without a
   name or when no file can be made beside it, "morvex.save" in the current directory; an
   existing file is never replaced: "NAME-2.save", "NAME-3.save" and so on are tried instead. */
#include "document/recovery_file.h"

#include <stdio.h>

#include "app/editor_state.h"
#include "document/file_transfer.h"

#define RECOVERY_TRIES 99

/* Writes BASE.save, or the first of BASE-2.save, BASE-3.save ... that does not exist yet; FALSE
   when none could be made there. */
static BOOL WriteRecoveryFileAt(PCSZ pszBase, PVOID pBuffer, ULONG cbText) {
    char szRecovery[sizeof szFileName + 16];
    APIRET rc;
    int i;

    for (i = 1; i <= RECOVERY_TRIES; i++) {
        if (i == 1)
            snprintf(szRecovery, sizeof szRecovery, "%s.save", pszBase);
        else
            snprintf(szRecovery, sizeof szRecovery, "%s-%d.save", pszBase, i);
        rc = DosWriteNewFile(szRecovery, pBuffer, cbText);
        if (rc == NO_ERROR) return TRUE;
        if (rc != ERROR_FILE_EXISTS) return FALSE;
    }
    return FALSE;
}

void WriteRecoveryFile(void) {
    ULONG cbText = (ULONG)LONGFROMMR(
        WinSendMsg(hwndEdit, MLM_QUERYFORMATTEXTLENGTH, MPFROMLONG(0), MPFROMLONG((ULONG)-1)));
    PVOID pBuffer = NULL;
    IPT iptExport = 0;
    ULONG cbExport = cbText;

    if (AllocExportBuffer(cbText, &pBuffer) != 0) return;
    WinSendMsg(hwndEdit, MLM_SETIMPORTEXPORT, MPFROMP(pBuffer), MPFROMLONG(cbText));
    WinSendMsg(hwndEdit, MLM_EXPORT, MPFROMP(&iptExport), MPFROMP(&cbExport));
    if (!(fNamed && WriteRecoveryFileAt(szFileName, pBuffer, cbText)))
        WriteRecoveryFileAt("morvex", pBuffer, cbText);
    FreeFileBuffer(pBuffer);
}
