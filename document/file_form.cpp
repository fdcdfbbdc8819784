/* The form of a document's file, read from its bytes at load, and its text converted for the
   edit control and back. */
#include "document/file_form.h"

#include <string.h>

#include "document/file_transfer.h"

// Works out a file's encoding from its raw bytes, then converts the text to code page 850 for
// editing and back for saving. The value FileEncoding chooses at load has to reach EncodeFileText
// at save, or a byte-order mark dropped by DecodeFileText isn't written again. Code page 850 files
// pass through both unconverted.
#define BOM "\xEF\xBB\xBF"
#define CB_BOM 3UL

BOOL HasOnlyLfLineEnds(const char* pchFile, ULONG cbFile) {
    const char* pchEnd = pchFile + cbFile;
    const char* pch = pchFile;
    BOOL fAny = FALSE;

    while (pch < pchEnd && (pch = (const char*)memchr(pch, '\n', (size_t)(pchEnd - pch))) != NULL) {
        // The first test keeps pch[-1] inside the buffer when the file begins with LF.
        if (pch > pchFile && pch[-1] == '\r') return FALSE;
        fAny = TRUE;
        pch++;
    }
    return fAny;
}

static BOOL HasByteOrderMark(const char* pchFile, ULONG cbFile) {
    return cbFile >= CB_BOM && memcmp(pchFile, BOM, CB_BOM) == 0;
}

static BOOL HasByteAbove7F(const char* pchFile, ULONG cbFile) {
    ULONG i;

    for (i = 0; i < cbFile; i++)
        if ((unsigned char)pchFile[i] > 0x7F) return TRUE;
    return FALSE;
}

USHORT FileEncoding(const char* pchFile, ULONG cbFile, BOOL* pfLacking) {
    BOOL fBom = HasByteOrderMark(pchFile, cbFile);
    ULONG cbText;
    APIRET rc;

    *pfLacking = FALSE;
    // Pure ASCII is the same in both encodings, so it needs no trial conversion.
    if (!fBom && !HasByteAbove7F(pchFile, cbFile)) return ENCODING_CP850;
    if (fBom) {
        pchFile += CB_BOM;
        cbFile -= CB_BOM;
    }
    // A trial run without an output buffer: the return code decides, and the size is not used.
    rc = DosUtf8ToCodePage(pchFile, cbFile, NULL, 0, &cbText);
    if (rc == NO_ERROR) return fBom ? ENCODING_UTF8BOM : ENCODING_UTF8;
    *pfLacking = rc == ERROR_NO_TRANSLATION;
    return ENCODING_CP850;
}

typedef APIRET (*PFNCONVERT)(const void* pIn, ULONG cbIn, PVOID pOut, ULONG cbOut, PULONG pcbOut);

/* Converts the buffer's bytes (past cbSkip of them) into a new memory object with the prefix
   first; the old object is freed. Returns the new size, or RC_NOMEM or RC_TOOBIG. */
static LONG ConvertBuffer(PFNCONVERT pfnConvert, PVOID* ppBuffer, ULONG cbIn, ULONG cbSkip, PCSZ pszPrefix) {
    const char* pchIn = (const char*)*ppBuffer + cbSkip;
    ULONG cbPrefix = (ULONG)strlen(pszPrefix);
    ULONG cbOut;
    PVOID pNew;

    pfnConvert(pchIn, cbIn - cbSkip, NULL, 0, &cbOut);
    // The prefix counts too: 65533 converted bytes plus a 3-byte mark make 65536, one over the
    // limit.
    if (cbPrefix + cbOut > FILE_TRANSFER_LIMIT) return RC_TOOBIG;
    if (AllocExportBuffer(cbPrefix + cbOut, &pNew) != 0) return RC_NOMEM;
    memcpy(pNew, pszPrefix, cbPrefix);
    pfnConvert(pchIn, cbIn - cbSkip, (char*)pNew + cbPrefix, cbOut, &cbOut);
    // Freed only after the second pass has read from it; the failure returns above leave the
    // caller's buffer in place.
    FreeFileBuffer(*ppBuffer);
    *ppBuffer = pNew;
    return (LONG)(cbPrefix + cbOut);
}

LONG DecodeFileText(USHORT usEncoding, PVOID* ppBuffer, ULONG cbFile) {
    if (usEncoding == ENCODING_CP850) return (LONG)cbFile;
    return ConvertBuffer(DosUtf8ToCodePage, ppBuffer, cbFile, usEncoding == ENCODING_UTF8BOM ? CB_BOM : 0,
                         "");
}

LONG EncodeFileText(USHORT usEncoding, PVOID* ppBuffer, ULONG cbText) {
    if (usEncoding == ENCODING_CP850) return cbText > FILE_TRANSFER_LIMIT ? RC_TOOBIG : (LONG)cbText;
    // Text can grow here: "ü" is one byte in code page 850 but two in UTF-8, so 40000 of them
    // become 80000 bytes and give RC_TOOBIG.
    return ConvertBuffer(DosCodePageToUtf8, ppBuffer, cbText, 0, usEncoding == ENCODING_UTF8BOM ? BOM : "");
}
