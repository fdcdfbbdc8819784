// Text between the program's code page 850 and UTF-8: base services of our own, for files whose
// text is UTF-8.
#pragma once

#include "platform/base.h"

#define ERROR_INVALID_DATA 13      // the bytes are not valid UTF-8
#define ERROR_NO_TRANSLATION 1113  // a character that code page 850 lacks

// Converts UTF-8 text to code page 850, one byte for each character, into pOut (room for cbOut
// bytes) and stores the length in *pcbOut; with pOut NULL only the length is found. Returns
// ERROR_INVALID_DATA when any of the bytes is not valid UTF-8, else ERROR_NO_TRANSLATION when a
// character is missing from code page 850, else ERROR_BUFFER_OVERFLOW when cbOut is too small.
// Nothing is written to pOut unless the call succeeds.
APIRET DosUtf8ToCodePage(const void* pIn, ULONG cbIn, PVOID pOut, ULONG cbOut, PULONG pcbOut);

// Converts code page 850 text to UTF-8 in the same way; every byte has its character (the
// control bytes their control characters), so only ERROR_BUFFER_OVERFLOW can come back.
APIRET DosCodePageToUtf8(const void* pIn, ULONG cbIn, PVOID pOut, ULONG cbOut, PULONG pcbOut);
