/* The form of a document's file, read from its bytes at load. */
#include "document/file_form.h"

#include <string.h>

BOOL HasOnlyLfLineEnds(const char* pchFile, ULONG cbFile) {
    const char* pchEnd = pchFile + cbFile;
    const char* pch = pchFile;
    BOOL fAny = FALSE;

    while (pch < pchEnd && (pch = (const char*)memchr(pch, '\n', (size_t)(pchEnd - pch))) != NULL) {
        if (pch > pchFile && pch[-1] == '\r') return FALSE;
        fAny = TRUE;
        pch++;
    }
    return fAny;
}
