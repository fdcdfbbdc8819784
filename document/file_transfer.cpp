/* File transfer: whole documents between disk files and memory objects, in one piece. */
#include "document/file_transfer.h"

#define BUFFER_ATTRIBUTES (PAG_COMMIT | PAG_WRITE | PAG_READ)

/* Whether an open that failed with rc found no file of that name at all: none there, no such
   directory or drive, or a name too long for any file to have. */
static BOOL IsMissingFile(APIRET rc) {
    return rc == ERROR_FILE_NOT_FOUND || rc == ERROR_PATH_NOT_FOUND || rc == ERROR_INVALID_DRIVE ||
           rc == ERROR_FILENAME_EXCED_RANGE;
}

/* Reads the whole file into a new memory object; returns its size, or RC_NOFILE (no such file),
   RC_READERR (a file that cannot be read), RC_TOOBIG or RC_NOMEM with *ppBuffer unchanged. */
LONG ReadFileToBuffer(PCSZ pszName, PVOID* ppBuffer) {
    HFILE hf;
    ULONG ulAction;
    ULONG cbFile;
    ULONG ulPosition;
    ULONG cbRead = 0;
    PVOID pObject;
    APIRET rcRead;
    APIRET rcOpen;

    rcOpen = DosOpen(
        pszName, &hf, &ulAction, 0, FILE_NORMAL, OPEN_ACTION_FAIL_IF_NEW | OPEN_ACTION_OPEN_IF_EXISTS,
        OPEN_FLAGS_FAIL_ON_ERROR | OPEN_FLAGS_NOINHERIT | OPEN_SHARE_DENYNONE | OPEN_ACCESS_READONLY, NULL);
    if (rcOpen != NO_ERROR) return IsMissingFile(rcOpen) ? RC_NOFILE : RC_READERR;
    if (ulAction != FILE_EXISTED) {
        DosClose(hf);
        return RC_READERR;
    }
    /* A size that cannot even be reported (past 4 GiB) is too big as well. */
    if (DosSetFilePtr(hf, 0, FILE_END, &cbFile) != NO_ERROR || cbFile > FILE_TRANSFER_LIMIT) {
        DosClose(hf);
        return RC_TOOBIG;
    }
    DosSetFilePtr(hf, 0, FILE_BEGIN, &ulPosition);
    if (DosAllocMem(&pObject, cbFile, BUFFER_ATTRIBUTES) != NO_ERROR) {
        DosClose(hf);
        return RC_NOMEM;
    }
    rcRead = DosRead(hf, pObject, cbFile, &cbRead);
    DosClose(hf);
    /* A file that cannot be read in full is not handed over in part. */
    if (rcRead != NO_ERROR || cbRead != cbFile) {
        DosFreeMem(pObject);
        return RC_READERR;
    }
    *ppBuffer = pObject;
    return (LONG)cbFile;
}

/* Obtains a memory object of exactly cbSize bytes for the edit control's export. */
LONG AllocExportBuffer(ULONG cbSize, PVOID* ppBuffer) {
    PVOID pObject;

    if (DosAllocMem(&pObject, cbSize, BUFFER_ATTRIBUTES) != NO_ERROR) return RC_NOMEM;
    *ppBuffer = pObject;
    return 0;
}

/* Creates or replaces the file with the buffer's bytes; the old file survives a failed write.
   Nothing is written over a file that is not as its stamp says; a written file's stamp is kept. */
LONG WriteBufferToFile(PCSZ pszName, ULONG cbLength, PVOID pBuffer, PFILESTAMP pStamp) {
    if (cbLength > FILE_TRANSFER_LIMIT) return RC_WRITEERR;
    switch (DosReplaceFileContents(pszName, pBuffer, cbLength, pStamp)) {
        case NO_ERROR:
            return 0;
        case ERROR_FILE_CHANGED:
            return RC_CHANGED;
        case ERROR_FILE_REPLACED:
            return RC_REPLACED;
        case ERROR_PATH_NOT_FOUND:
            return RC_NODIRECTORY;
        default:
            return RC_WRITEERR;
    }
}

void FreeFileBuffer(PVOID pBuffer) {
    DosFreeMem(pBuffer);
}
