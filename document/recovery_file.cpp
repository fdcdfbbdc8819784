/* Writes the document's text to a new file beside it, "NAME.save" ("morvex.save" in the current
   directory for a document without a name); an existing file is never replaced: "NAME-2.save",
   "NAME-3.save" and so on are tried instead. */
#include "document/recovery_file.h"

#include <stdio.h>

#include "app/editor_state.h"
#include "document/file_transfer.h"

#define RECOVERY_TRIES 99

void WriteRecoveryFile(void)
{
    PCSZ pszBase = fNamed ? szFileName : "morvex";
    ULONG cbText = (ULONG)LONGFROMMR(WinSendMsg(hwndEdit, MLM_QUERYFORMATTEXTLENGTH, MPFROMLONG(0), MPFROMLONG((ULONG)-1)));
    PVOID pBuffer = NULL;
    IPT iptExport = 0;
    ULONG cbExport = cbText;
    char szRecovery[sizeof szFileName + 16];
    int i;

    if (AllocExportBuffer(cbText, &pBuffer) != 0)
        return;
    WinSendMsg(hwndEdit, MLM_SETIMPORTEXPORT, MPFROMP(pBuffer), MPFROMLONG(cbText));
    WinSendMsg(hwndEdit, MLM_EXPORT, MPFROMP(&iptExport), MPFROMP(&cbExport));
    for (i = 1; i <= RECOVERY_TRIES; i++) {
        if (i == 1)
            snprintf(szRecovery, sizeof szRecovery, "%s.save", pszBase);
        else
            snprintf(szRecovery, sizeof szRecovery, "%s-%d.save", pszBase, i);
        if (DosWriteNewFile(szRecovery, pBuffer, cbText) != ERROR_FILE_EXISTS)
            break;
    }
    FreeFileBuffer(pBuffer);
}
