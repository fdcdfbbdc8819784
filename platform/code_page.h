// Text of files between their own code page and the program's text form (code page 850, with
// stand-ins for the characters it lacks): base services of our own.
#pragma once

#include "platform/base.h"

#define ERROR_INVALID_DATA 13      // the bytes are not valid UTF-8
#define ERROR_NO_TRANSLATION 1113  // a character that the code page lacks

// The code pages of text files.
#define CODEPAGE_850 850
#define CODEPAGE_ISO8859_1 819
#define CODEPAGE_ISO8859_15 923
#define CODEPAGE_WINDOWS_1252 1252
#define CODEPAGE_UTF8 1208

// The code page of the locale's text (LC_ALL, LC_CTYPE, LANG): CODEPAGE_ISO8859_1 or
// CODEPAGE_ISO8859_15 in such a locale, else CODEPAGE_UTF8 (also for the C locale).
APIRET DosQueryLocaleCp(PULONG pulCodePage);

// The code page text is written in: CODEPAGE_UTF8 for valid UTF-8, else the 8-bit code page
// whose characters its bytes above 0x7F read best in (code page 850, ISO-8859-1, ISO-8859-15,
// Windows-1252), ulPreferred (one of them, or 0) whenever the text reads cleanly in it.
APIRET DosQueryTextCp(const void* pIn, ULONG cbIn, ULONG ulPreferred, PULONG pulCodePage);

// Converts text in the code page to the program's form into pOut (room for cbOut bytes) and
// stores the length in *pcbOut; with pOut NULL only the length is found. Every byte of an
// 8-bit code page has its character; UTF-8 that is not valid gives ERROR_INVALID_DATA. A room
// too small gives ERROR_BUFFER_OVERFLOW with the whole length in *pcbOut. The text goes
// straight into the room, which holds a part of it after a failure. For an 8-bit code page
// whose text's form is as long as the text, pOut may be pIn: the text is converted in place.
APIRET DosTextToProgram(ULONG ulCodePage, const void* pIn, ULONG cbIn, PVOID pOut, ULONG cbOut,
                        PULONG pcbOut);

// Converts the program's form back to text in the code page in the same way; a character the
// code page lacks gives ERROR_NO_TRANSLATION (UTF-8 holds every one), and nothing is written to
// pOut unless the call succeeds.
APIRET DosProgramToText(ULONG ulCodePage, const void* pIn, ULONG cbIn, PVOID pOut, ULONG cbOut,
                        PULONG pcbOut);
