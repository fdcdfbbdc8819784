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

/* Each encoding's code page and name, in the order of the ENCODING_ numbers. */
static const struct {
    ULONG ulCodePage;
    PCSZ pszName;
} aEncodings[] = {
    {CODEPAGE_850, "CP850"},
    {CODEPAGE_UTF8, "UTF-8"},
    {CODEPAGE_UTF8, "UTF-8"},
    {CODEPAGE_ISO8859_1, "ISO-8859-1"},
    {CODEPAGE_ISO8859_15, "ISO-8859-15"},
    {CODEPAGE_WINDOWS_1252, "Windows-1252"},
};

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

static USHORT EncodingOfCodePage(ULONG ulCodePage) {
    USHORT us;

    for (us = ENCODING_CP850; us <= ENCODING_WINDOWS_1252; us++)
        if (aEncodings[us].ulCodePage == ulCodePage) return us;
    return ENCODING_CP850;
}

USHORT LocaleEncoding(void) {
    ULONG ulCodePage = CODEPAGE_UTF8;

    DosQueryLocaleCp(&ulCodePage);
    return EncodingOfCodePage(ulCodePage);
}

PCSZ EncodingName(USHORT usEncoding) {
    return aEncodings[usEncoding].pszName;
}

static BOOL HasByteAbove7F(const char* pchFile, ULONG cbFile) {
    ULONG i;

    for (i = 0; i < cbFile; i++)
        if ((unsigned char)pchFile[i] > 0x7F) return TRUE;
    return FALSE;
}

/* The code page of the text, the locale's 8-bit one preferred. */
static ULONG TextCodePage(const char* pchText, ULONG cbText) {
    ULONG ulLocale = CODEPAGE_UTF8;
    ULONG ulCodePage = CODEPAGE_850;

    DosQueryLocaleCp(&ulLocale);
    DosQueryTextCp(pchText, cbText, ulLocale == CODEPAGE_UTF8 ? 0 : ulLocale, &ulCodePage);
    return ulCodePage;
}

USHORT FileEncoding(const char* pchFile, ULONG cbFile) {
    if (memchr(pchFile, '\0', cbFile) != NULL) return ENCODING_CP850;
    if (cbFile >= CB_BOM && memcmp(pchFile, BOM, CB_BOM) == 0 &&
        TextCodePage(pchFile + CB_BOM, cbFile - CB_BOM) == CODEPAGE_UTF8)
        return ENCODING_UTF8BOM;
    if (!HasByteAbove7F(pchFile, cbFile)) return LocaleEncoding();
    return EncodingOfCodePage(TextCodePage(pchFile, cbFile));
}

typedef APIRET (*PFNCONVERT)(ULONG ulCodePage, const void* pIn, ULONG cbIn, PVOID pOut, ULONG cbOut,
                             PULONG pcbOut);

/* Converts the buffer's bytes (past cbSkip of them) into a new memory object with the prefix
   first, at most cbLimit bytes; the old object is freed. Returns the new size, or RC_NOMEM,
   RC_TOOBIG or RC_UNSAVABLE. */
static LONG ConvertBuffer(PFNCONVERT pfnConvert, USHORT usEncoding, PVOID* ppBuffer, ULONG cbIn, ULONG cbSkip,
                          PCSZ pszPrefix, ULONG cbLimit) {
    const char* pchIn = (const char*)*ppBuffer + cbSkip;
    ULONG ulCodePage = aEncodings[usEncoding].ulCodePage;
    ULONG cbPrefix = (ULONG)strlen(pszPrefix);
    ULONG cbOut;
    PVOID pNew;

    if (pfnConvert(ulCodePage, pchIn, cbIn - cbSkip, NULL, 0, &cbOut) == ERROR_NO_TRANSLATION)
        return RC_UNSAVABLE;
    if (cbPrefix + cbOut > cbLimit) return RC_TOOBIG;
    if (AllocExportBuffer(cbPrefix + cbOut, &pNew) != 0) return RC_NOMEM;
    memcpy(pNew, pszPrefix, cbPrefix);
    pfnConvert(ulCodePage, pchIn, cbIn - cbSkip, (char*)pNew + cbPrefix, cbOut, &cbOut);
    FreeFileBuffer(*ppBuffer);
    *ppBuffer = pNew;
    return (LONG)(cbPrefix + cbOut);
}

LONG DecodeFileText(USHORT usEncoding, PVOID* ppBuffer, ULONG cbFile) {
    ULONG ulCodePage = aEncodings[usEncoding].ulCodePage;
    ULONG cbText;

    /* An 8-bit file whose text is as long as the file is converted where it lies. */
    if (ulCodePage != CODEPAGE_UTF8 &&
        DosTextToProgram(ulCodePage, *ppBuffer, cbFile, NULL, 0, &cbText) == NO_ERROR && cbText == cbFile) {
        DosTextToProgram(ulCodePage, *ppBuffer, cbFile, *ppBuffer, cbFile, &cbText);
        return (LONG)cbText;
    }
    return ConvertBuffer(DosTextToProgram, usEncoding, ppBuffer, cbFile,
                         usEncoding == ENCODING_UTF8BOM ? CB_BOM : 0, "", (ULONG)-1);
}

LONG EncodeFileText(USHORT usEncoding, PVOID* ppBuffer, ULONG cbText) {
    return ConvertBuffer(DosProgramToText, usEncoding, ppBuffer, cbText, 0,
                         usEncoding == ENCODING_UTF8BOM ? BOM : "", FILE_TRANSFER_LIMIT);
}
