/* The form of a document's file, read from its bytes at load: the line end of the line breaks
   the user types, and the encoding its text is read and written in. */
#pragma once

#include "document/file_transfer.h"
#include "platform/all.h"

/* Encodings of a document's file. */
#define ENCODING_CP850 0        /* code page 850; also a file that is not text, kept as bytes */
#define ENCODING_UTF8 1         /* UTF-8 */
#define ENCODING_UTF8BOM 2      /* UTF-8 after a byte-order mark, which is kept */
#define ENCODING_ISO8859_1 3    /* ISO-8859-1 (Latin-1) */
#define ENCODING_ISO8859_15 4   /* ISO-8859-15 (Latin-9, with the euro sign) */
#define ENCODING_WINDOWS_1252 5 /* Windows-1252 */

/* TRUE when the file has line ends and every one of them is a lone LF (a Unix text file). */
BOOL HasOnlyLfLineEnds(const char* pchFile, ULONG cbFile);

/* The encoding of new documents and of ASCII files: the locale's (UTF-8 for the C locale). */
USHORT LocaleEncoding(void);

/* The encoding of the file's bytes. A file with a NUL byte is no text and is kept as bytes (code
   page 850). A byte-order mark before valid UTF-8, or valid UTF-8 with any character above
   U+007F, is UTF-8; ASCII takes the locale's encoding; the rest is an 8-bit file, in the set its
   bytes read best in, the locale's own wherever it reads cleanly. */
USHORT FileEncoding(const char* pchFile, ULONG cbFile);

/* The encoding's name as the status strip and the Save question give it ("ISO-8859-1"). */
PCSZ EncodingName(USHORT usEncoding);

/* Turns the file's bytes in *ppBuffer into the text to edit: a new memory object with its
   program form, the old one freed. Returns the text's size, or RC_NOMEM with *ppBuffer
   unchanged. */
LONG DecodeFileText(USHORT usEncoding, PVOID* ppBuffer, ULONG cbFile);

/* Turns the exported text in *ppBuffer into the file's bytes in the same way. Returns their size,
   RC_UNSAVABLE when the encoding lacks one of the text's characters, RC_TOOBIG when they would
   pass 65535 bytes, or RC_NOMEM, with *ppBuffer unchanged on failure. */
LONG EncodeFileText(USHORT usEncoding, PVOID* ppBuffer, ULONG cbText);
