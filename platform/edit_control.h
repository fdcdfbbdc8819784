// The multi-line edit control (class WC_MLE): styles, messages, notifications and records.
#pragma once

#include "platform/graphics.h"
#include "platform/types.h"

typedef LONG IPT;
typedef IPT* PIPT;

// Styles
#define MLS_WORDWRAP 0x00000001UL
#define MLS_BORDER 0x00000002UL
#define MLS_VSCROLL 0x00000004UL
#define MLS_HSCROLL 0x00000008UL
#define MLS_READONLY 0x00000010UL
#define MLS_IGNORETAB 0x00000020UL

// Transfer formats
#define MLFIE_CFTEXT 0
#define MLFIE_NOTRANS 1

// Selection queries
#define MLFQS_MINMAXSEL 0
#define MLFQS_MINSEL 1
#define MLFQS_MAXSEL 2
#define MLFQS_ANCHORSEL 3
#define MLFQS_CURSORSEL 4

// What the text limit counts (MLM_SETLIMITUNIT): characters, each one byte of a file in an
// 8-bit code page (the default), or the bytes of the text's UTF-8 form, for a UTF-8 file. A line
// break counts one either way.
#define MLLU_CHARACTERS 0
#define MLLU_UTF8 1

// Search flags
#define MLFSEARCH_CASESENSITIVE 0x00000001UL
#define MLFSEARCH_SELECTMATCH 0x00000002UL
#define MLFSEARCH_CHANGEALL 0x00000004UL
// Of our own, with MLFSEARCH_CHANGEALL: the selection is replaced too (the replacement is
// inserted at the cursor when nothing is selected) and the matches are looked for from its end,
// all as one undo step and refused whole when the result would pass the limit.
#define MLFSEARCH_CHANGESELECTION 0x00010000UL

// Notifications (high word of WM_CONTROL's mp1)
#define MLN_OVERFLOW 0x0001
#define MLN_PIXHORZOVERFLOW 0x0002
#define MLN_PIXVERTOVERFLOW 0x0003
#define MLN_TEXTOVERFLOW 0x0004
#define MLN_VSCROLL 0x0005
#define MLN_HSCROLL 0x0006
#define MLN_CHANGE 0x0007
#define MLN_SETFOCUS 0x0008
#define MLN_KILLFOCUS 0x0009

// Messages
#define MLM_SETTEXTLIMIT 0x01B0
#define MLM_QUERYTEXTLIMIT 0x01B1
#define MLM_SETFORMATRECT 0x01B2
#define MLM_SETWRAP 0x01B4
#define MLM_SETTABSTOP 0x01B6
#define MLM_QUERYTABSTOP 0x01B7
#define MLM_SETREADONLY 0x01B8
#define MLM_SETCHANGED 0x01BA
#define MLM_QUERYCHANGED 0x01BB
#define MLM_QUERYTEXTLENGTH 0x01BC
#define MLM_QUERYFORMATTEXTLENGTH 0x01BD
#define MLM_QUERYLINECOUNT 0x01BE
#define MLM_LINEFROMCHAR 0x01BF
#define MLM_CHARFROMLINE 0x01C0
#define MLM_QUERYLINELENGTH 0x01C1
#define MLM_SETSEL 0x01C2
#define MLM_QUERYSEL 0x01C3
#define MLM_QUERYSELTEXT 0x01C4  // buffer, its size in bytes: the selection, NUL-terminated
#define MLM_QUERYFIRSTCHAR 0x01C5
#define MLM_SETFIRSTCHAR 0x01C6
#define MLM_SETTEXTCOLOR 0x01C7
#define MLM_QUERYTEXTCOLOR 0x01C8
#define MLM_SETBACKCOLOR 0x01C9
#define MLM_QUERYBACKCOLOR 0x01CA
#define MLM_SETFONT 0x01CB
#define MLM_QUERYFONT 0x01CC
#define MLM_FORMAT 0x01CD
#define MLM_SETIMPORTEXPORT 0x01CE
#define MLM_IMPORT 0x01CF
#define MLM_EXPORT 0x01D0
#define MLM_DELETE 0x01D1
#define MLM_INSERT 0x01D2
#define MLM_RESETUNDO 0x01D3
#define MLM_QUERYUNDO 0x01D4
#define MLM_UNDO 0x01D5
#define MLM_CUT 0x01D6
#define MLM_COPY 0x01D7
#define MLM_PASTE 0x01D8
#define MLM_CLEAR 0x01D9
#define MLM_SEARCH 0x01DA
#define MLM_ENABLEREFRESH 0x01DB
#define MLM_DISABLEREFRESH 0x01DC
// Our own: sets what the text limit counts (mp1 MLLU_CHARACTERS or MLLU_UTF8); refused (FALSE)
// when the text already counts more than the limit that way.
#define MLM_SETLIMITUNIT 0x01DD

// The search record. cb identifies the record by its documented size of 28 bytes; on a host with
// 64-bit addresses the structure itself is larger, so the control checks cb against that value.
#define MLE_SEARCHDATA_CB 28
typedef struct _MLE_SEARCHDATA {
    ULONG cb;
    PCHAR pchFind;
    PCHAR pchReplace;
    SHORT cchFind;
    SHORT cchReplace;
    IPT iptStart;
    IPT iptStop;
    USHORT cchFound;
} MLE_SEARCHDATA, *PMLE_SEARCHDATA;
