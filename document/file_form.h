/* The form of a document's file, read from its bytes at load: how the edit control is to make
   the line breaks the user types. */
#pragma once

#include "platform/all.h"

/* TRUE when the file has line ends and every one of them is a lone LF (a Unix text file). */
BOOL HasOnlyLfLineEnds(const char* pchFile, ULONG cbFile);
