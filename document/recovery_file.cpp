/* Writes the document's text to a new file beside it, "NAME.save" ("morvex.save" in the current
   directory for a document without a name); an existing file is never replaced: "NAME-2.save",
   "NAME-3.save" and so on are tried instead. */
#include "document/recovery_file.h"

#include <stdio.h>

#include "app/editor_state.h"
#include "document/file_transfer.h"

#define RECOVERY_TRIES 99

/* Creates the file only when it does not exist yet and writes the bytes; TRUE when it is there. */
static BOOL WriteNewFile(PCSZ pszName, PVOID pBuffer, ULONG cbBuffer)
{
    HFILE hf;
    ULONG ulAction;
    ULONG cbWritten = 0;
    BOOL fWritten;

    if (DosOpen(pszName, &hf, &ulAction, 0, FILE_NORMAL, OPEN_ACTION_FAIL_IF_EXISTS | OPEN_ACTION_CREATE_IF_NEW,
                OPEN_FLAGS_FAIL_ON_ERROR | OPEN_FLAGS_NOINHERIT | OPEN_SHARE_DENYNONE | OPEN_ACCESS_WRITEONLY,
                NULL) != NO_ERROR)
        return FALSE;
    fWritten = DosWrite(hf, pBuffer, cbBuffer, &cbWritten) == NO_ERROR && cbWritten == cbBuffer;
    return DosClose(hf) == NO_ERROR && fWritten;
}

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
        if (WriteNewFile(szRecovery, pBuffer, cbText))
            break;
    }
    FreeFileBuffer(pBuffer);
}
