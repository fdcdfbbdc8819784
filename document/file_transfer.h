/* File transfer: whole documents between disk files and memory objects, in one piece. */
#pragma once

#include "platform/all.h"

/* Results of the file routines; a successful read returns the file's size instead. */
#define RC_NOFILE (-1)
#define RC_WRITEERR (-2)
#define RC_TOOBIG (-3)
#define RC_NOMEM (-4)
/* The file exists but cannot be read: a directory, a named pipe, denied access, a read error. */
#define RC_READERR (-5)
#define RC_CHANGED (-6)     /* the file changed on disk since its stamp; the stamp is now its state */
#define RC_REPLACED (-7)    /* the name now leads to another file than its stamp's */
#define RC_NODIRECTORY (-8) /* the file's directory is not there (any more) */
#define RC_UNSAVABLE (-9)   /* the text holds a character its encoding cannot hold; nothing converted */

/* The largest file that is read or written. */
#define FILE_TRANSFER_LIMIT 65535UL

LONG ReadFileToBuffer(PCSZ pszName, PVOID* ppBuffer);
LONG AllocExportBuffer(ULONG cbSize, PVOID* ppBuffer);
LONG WriteBufferToFile(PCSZ pszName, ULONG cbLength, PVOID pBuffer, PFILESTAMP pStamp = NULL);
void FreeFileBuffer(PVOID pBuffer);
