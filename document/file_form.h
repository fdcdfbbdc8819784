/* The form of a document's file, read from its bytes at load: the line end of the line breaks
   the user types, and the encoding its text is read and written in. */
#pragma once

#include "platform/all.h"

/* Encodings of a document's file. */
#define ENCODING_CP850 0   /* bytes of code page 850, edited as they are */
#define ENCODING_UTF8 1    /* UTF-8, edited as code page 850 */
#define ENCODING_UTF8BOM 2 /* UTF-8 after a byte-order mark, which is kept */

/* TRUE when the file has line ends and every one of them is a lone LF (a Unix text file). */
BOOL HasOnlyLfLineEnds(const char* pchFile, ULONG cbFile);

/* The encoding of the file's bytes. A file is UTF-8 when it starts with a byte-order mark, or
   when it is valid UTF-8 with a character above U+007F; in both cases only when every character
   exists in code page 850, else *pfLacking is set and it is edited as bytes. */
USHORT FileEncoding(const char* pchFile, ULONG cbFile, BOOL* pfLacking);

/* Turns the file's bytes in *ppBuffer into the text to edit: for a UTF-8 file a new memory object
   with its code page 850 form, the old one freed. Returns the text's size, or RC_NOMEM with
   *ppBuffer unchanged. */
LONG DecodeFileText(USHORT usEncoding, PVOID* ppBuffer, ULONG cbFile);

/* Turns the exported text in *ppBuffer into the file's bytes in the same way. Returns their size,
   RC_TOOBIG when they would pass 65535 bytes, or RC_NOMEM, with *ppBuffer unchanged on failure. */
LONG EncodeFileText(USHORT usEncoding, PVOID* ppBuffer, ULONG cbText);
