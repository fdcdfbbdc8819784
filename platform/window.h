// The window system: queue and messages, windows and classes, frames, menus, accelerators,
// timers, focus, painting, pointers, clipboard, message boxes and modal dialogs.
#pragma once

#include <cstdint>

#include "platform/key_codes.h"
#include "platform/types.h"
#include "pm/formats/window_classes.h"

// ---- Special window handles ------------------------------------------------------------
#define HWND_DESKTOP (static_cast<HWND>(1))
// The handles 1 to 4 are reserved markers, so a real window must not be given one of these
// numbers. HWND_TOP and HWND_BOTTOM serve as places in the z-order for hwndInsertBehind, not as
// windows to send messages to.
#define HWND_OBJECT (static_cast<HWND>(2))
#define HWND_TOP (static_cast<HWND>(3))
#define HWND_BOTTOM (static_cast<HWND>(4))

// ---- Messages ---------------------------------------------------------------------------
#define WM_NULL 0x0000
#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_ENABLE 0x0004
#define WM_SHOW 0x0005
#define WM_MOVE 0x0006
#define WM_SIZE 0x0007
#define WM_ADJUSTWINDOWPOS 0x0008
#define WM_ACTIVATE 0x000D
#define WM_SETFOCUS 0x000F
#define WM_COMMAND 0x0020
#define WM_SYSCOMMAND 0x0021
#define WM_HELP 0x0022
#define WM_PAINT 0x0023
#define WM_TIMER 0x0024
#define WM_CLOSE 0x0029
#define WM_QUIT 0x002A
#define WM_CONTROL 0x0030
#define WM_INITMENU 0x0035
#define WM_MENUSELECT 0x0036
#define WM_MENUEND 0x0037
#define WM_INITDLG 0x003B
#define WM_SAVEAPPLICATION 0x003E  // the system is shutting down: keep what must not be lost
#define WM_MINMAXFRAME 0x0046
#define WM_MOUSEMOVE 0x0070
#define WM_BUTTON1DOWN 0x0071
#define WM_BUTTON1UP 0x0072
#define WM_BUTTON1DBLCLK 0x0073
#define WM_BUTTON2DOWN 0x0074
#define WM_BUTTON2UP 0x0075
#define WM_BUTTON2DBLCLK 0x0076
#define WM_BUTTON3DOWN 0x0077
#define WM_BUTTON3UP 0x0078
#define WM_CHAR 0x007A
// The list is not in numeric order: these two scroll messages sit between WM_CONTROL (0x0030) and
// WM_INITMENU (0x0035). Search by value before giving a new message a number.
#define WM_VSCROLL 0x0031
#define WM_HSCROLL 0x0032
#define WM_MOUSEWHEEL 0x007F  // our own: mp1 = point, SHORT1FROMMP(mp2) = lines (+ up, - down)
// our own: a file dropped on the desktop window; mp1 = its name, a PSZ the receiver frees with free()
#define WM_DROPFILE 0x0080
// Messages private to a window class start here. The numbers above, and those of the menu, entry
// field, list box, MLE and help manager messages, lie below 0x1000, so WM_USER + n cannot collide
// with them.
#define WM_USER 0x1000

// ---- Window styles ----------------------------------------------------------------------
#define WS_VISIBLE 0x80000000UL
// The WS_ bits stop at 0x00010000, which leaves the low 16 bits of a style word to the window's
// class: WS_VISIBLE | ES_AUTOSCROLL, for instance, is 0x80000004. A new control style must stay
// within that low half.
#define WS_DISABLED 0x40000000UL
#define WS_CLIPCHILDREN 0x20000000UL
#define WS_CLIPSIBLINGS 0x10000000UL
#define WS_PARENTCLIP 0x08000000UL
#define WS_SAVEBITS 0x04000000UL
#define WS_SYNCPAINT 0x02000000UL
#define WS_MINIMIZED 0x01000000UL
#define WS_MAXIMIZED 0x00800000UL
#define WS_GROUP 0x00010000UL
#define WS_TABSTOP 0x00020000UL

// Class styles
#define CS_MOVENOTIFY 0x00000001UL
#define CS_SIZEREDRAW 0x00000004UL
#define CS_HITTEST 0x00000008UL

// Frame creation flags
#define FCF_TITLEBAR 0x00000001UL
#define FCF_SYSMENU 0x00000002UL
#define FCF_MENU 0x00000004UL
#define FCF_SIZEBORDER 0x00000008UL
#define FCF_MINBUTTON 0x00000010UL
#define FCF_MAXBUTTON 0x00000020UL
// The two button bits together: 0x10 | 0x20 = 0x30. A test for this value must compare the masked
// result with 0x30, as a nonzero result may mean just one button.
#define FCF_MINMAX 0x00000030UL
#define FCF_VERTSCROLL 0x00000040UL
#define FCF_HORZSCROLL 0x00000080UL
#define FCF_DLGBORDER 0x00000100UL
#define FCF_BORDER 0x00000200UL
#define FCF_SHELLPOSITION 0x00000400UL
#define FCF_TASKLIST 0x00000800UL
#define FCF_ICON 0x00004000UL
#define FCF_ACCELTABLE 0x00008000UL
// The sum 0x8000 + 0x4000 + 0x0800 + 0x0400 + 0x003F: accelerator table, icon, task list, shell
// position, and the title bar, system menu, menu, size border and both min/max buttons. Scroll
// bars (0x00C0) are not in it and must be added by the caller.
#define FCF_STANDARD 0x0000CC3FUL

// Frame styles
#define FS_ICON 0x00000001UL
// FS_ and FCF_ flags share names but not values: 0x0100 is FS_BORDER here and FCF_DLGBORDER there.
// A frame style therefore cannot be passed as a creation flag or the other way round.
#define FS_ACCELTABLE 0x00000002UL
#define FS_SHELLPOSITION 0x00000004UL
#define FS_TASKLIST 0x00000008UL
#define FS_NOBYTEALIGN 0x00000010UL
#define FS_NOMOVEWITHOWNER 0x00000020UL
#define FS_SYSMODAL 0x00000040UL
#define FS_DLGBORDER 0x00000080UL
#define FS_BORDER 0x00000100UL
#define FS_SCREENALIGN 0x00000200UL
#define FS_MOUSEALIGN 0x00000400UL
#define FS_SIZEBORDER 0x00000800UL

// Frame control ids
#define FID_SYSMENU 0x8002
#define FID_TITLEBAR 0x8003
#define FID_MINMAX 0x8004
#define FID_MENU 0x8005
#define FID_VERTSCROLL 0x8006
#define FID_HORZSCROLL 0x8007
#define FID_CLIENT 0x8008

// System commands
#define SC_SIZE 0x8000
// These codes overlap the frame control ids, as 0x8002 is both SC_MINIMIZE and FID_SYSMENU. Only
// the context tells them apart: a command in WM_SYSCOMMAND, or a child's id in WinWindowFromID.
#define SC_MOVE 0x8001
#define SC_MINIMIZE 0x8002
#define SC_MAXIMIZE 0x8003
#define SC_CLOSE 0x8004
#define SC_RESTORE 0x8008
#define SC_HELPKEYS 0x8012
#define SC_HELPINDEX 0x8013
#define SC_HELPEXTENDED 0x8014

// Command sources (SHORT1FROMMP(mp2) of WM_COMMAND)
#define CMDSRC_PUSHBUTTON 1
#define CMDSRC_MENU 2
#define CMDSRC_ACCELERATOR 3
// Being zero, this is also what a WM_COMMAND with an empty mp2 reads as.
#define CMDSRC_OTHER 0

// ---- Predefined window classes ------------------------------------------------------------
namespace pm {
// The handle of a predefined window class, from its number.
inline PCSZ predefined_class(std::uint16_t number) {
    // The result is a number in the shape of a pointer, not the address of a string, so code that
    // takes a class name must recognise it before reading characters. The number is widened to
    // uintptr_t first, so that the cast starts from an integer of pointer size.
    return reinterpret_cast<PCSZ>(static_cast<std::uintptr_t>(kPredefinedClass | number));
}
}  // namespace pm
// Each use is a call whose reinterpret_cast cannot be part of a constant expression, so the WC_
// names do not work as case labels or constexpr values.
#define WC_FRAME (pm::predefined_class(pm::kFrameClass))
#define WC_COMBOBOX (pm::predefined_class(pm::kComboBoxClass))
#define WC_BUTTON (pm::predefined_class(pm::kButtonClass))
#define WC_MENU (pm::predefined_class(pm::kMenuClass))
#define WC_STATIC (pm::predefined_class(pm::kStaticClass))
#define WC_ENTRYFIELD (pm::predefined_class(pm::kEntryFieldClass))
#define WC_LISTBOX (pm::predefined_class(pm::kListBoxClass))
#define WC_SCROLLBAR (pm::predefined_class(pm::kScrollBarClass))
#define WC_TITLEBAR (pm::predefined_class(pm::kTitleBarClass))
#define WC_MLE (pm::predefined_class(pm::kMleClass))

// ---- Window queries and positions --------------------------------------------------------
#define QW_NEXT 0
#define QW_PREV 1
#define QW_TOP 2
#define QW_BOTTOM 3
#define QW_OWNER 4
#define QW_PARENT 5
#define QW_NEXTTOP 6
#define QW_PREVTOP 7
#define QW_FRAMEOWNER 8

// These are separate bits to be combined: SWP_SIZE | SWP_MOVE | SWP_SHOW is 0x000B. Position, size
// and z-order arguments count only when their own bit is set.
#define SWP_SIZE 0x0001
#define SWP_MOVE 0x0002
#define SWP_ZORDER 0x0004
#define SWP_SHOW 0x0008
#define SWP_HIDE 0x0010
#define SWP_NOREDRAW 0x0020
#define SWP_NOADJUST 0x0040
#define SWP_ACTIVATE 0x0080
#define SWP_DEACTIVATE 0x0100
#define SWP_MINIMIZE 0x0400
#define SWP_MAXIMIZE 0x0800
#define SWP_RESTORE 0x1000

// ---- System values --------------------------------------------------------------------------
#define SV_CXSCREEN 20
#define SV_CYSCREEN 21
#define SV_CYTITLEBAR 30
#define SV_CYMENU 31
#define SV_CXSIZEBORDER 4
#define SV_CYSIZEBORDER 5
#define SV_MOUSEPRESENT 33
#define SV_CXICON 38
#define SV_CYICON 39

// ---- Pointers ----------------------------------------------------------------------------------
#define SPTR_ARROW 1
#define SPTR_TEXT 2
#define SPTR_WAIT 3
#define SPTR_SIZE 4
#define SPTR_MOVE 5

// ---- Keyboard ----------------------------------------------------------------------------------
// Accelerator flags (the key codes of WM_CHAR are in key_codes.h)
#define AF_CHAR 0x0001
// The flags up to AF_ALT have the values of their KC_ counterparts, so those bits of an
// accelerator and of WM_CHAR can be compared directly.
#define AF_VIRTUALKEY 0x0002
#define AF_SCANCODE 0x0004
#define AF_SHIFT 0x0008
#define AF_CONTROL 0x0010
#define AF_ALT 0x0020
// Here the match with the KC_ flags ends: 0x0040 is KC_KEYUP in WM_CHAR, while KC_LONEKEY is
// 0x0100, the value of AF_SYSCOMMAND. A lone key has to be translated, not masked.
#define AF_LONEKEY 0x0040
#define AF_SYSCOMMAND 0x0100
#define AF_HELP 0x0200

// ---- Menus -------------------------------------------------------------------------------------
#define MIS_TEXT 0x0001
#define MIS_BITMAP 0x0002
#define MIS_SEPARATOR 0x0004
#define MIS_SUBMENU 0x0010
#define MIS_SYSCOMMAND 0x0040
#define MIS_HELP 0x0080

// This bit falls into a gap of the MIS_ values, and the other attributes start at 0x1000, so item
// styles and attributes have no bit in common.
#define MIA_NODISMISS 0x0020
#define MIA_FRAMED 0x1000
#define MIA_CHECKED 0x2000
#define MIA_DISABLED 0x4000
#define MIA_HILITED 0x8000

// The three MIT_ names share the value -1, so a result alone cannot tell a missing item from an
// error.
#define MIT_END (-1)
#define MIT_NONE (-1)
#define MIT_ERROR (-1)

// Menu messages
#define MM_INSERTITEM 0x0180
#define MM_DELETEITEM 0x0181
#define MM_QUERYITEM 0x0182
#define MM_SETITEM 0x0183
#define MM_QUERYITEMCOUNT 0x0184
#define MM_STARTMENUMODE 0x0185
#define MM_ENDMENUMODE 0x0186
#define MM_SETITEMTEXT 0x018E
#define MM_QUERYITEMTEXT 0x018B
#define MM_SETITEMATTR 0x0192
#define MM_QUERYITEMATTR 0x0193
#define MM_SELECTITEM 0x018F

// ---- Drawing -------------------------------------------------------------------------------------
#define DT_LEFT 0x00000000UL
#define DT_QUERYEXTENT 0x00000002UL
#define DT_UNDERSCORE 0x00000010UL
#define DT_STRIKEOUT 0x00000020UL
#define DT_TEXTATTRS 0x00000040UL
#define DT_EXTERNALLEADING 0x00000080UL
#define DT_CENTER 0x00000100UL
#define DT_RIGHT 0x00000200UL
// DT_TOP and DT_LEFT are zero and cannot be tested with a mask. They hold when neither DT_VCENTER
// nor DT_BOTTOM, or neither DT_CENTER nor DT_RIGHT, is set.
#define DT_TOP 0x00000000UL
#define DT_VCENTER 0x00000400UL
#define DT_BOTTOM 0x00000800UL
#define DT_HALFTONE 0x00001000UL
#define DT_MNEMONIC 0x00002000UL
#define DT_WORDBREAK 0x00004000UL
#define DT_ERASERECT 0x00008000UL

// Colours
#define CLR_ERROR (-255L)
#define CLR_FALSE (-5L)
#define CLR_TRUE (-4L)
#define CLR_DEFAULT (-3L)
#define CLR_WHITE (-2L)
#define CLR_BLACK (-1L)
// A colour left at zero means CLR_BACKGROUND, not CLR_DEFAULT (-3) or CLR_BLACK (-1). The values
// from 0 to 15 are colour indexes, and the negative ones have special meanings.
#define CLR_BACKGROUND 0L
#define CLR_BLUE 1L
#define CLR_RED 2L
#define CLR_PINK 3L
#define CLR_GREEN 4L
#define CLR_CYAN 5L
#define CLR_YELLOW 6L
#define CLR_NEUTRAL 7L
#define CLR_DARKGRAY 8L
#define CLR_DARKBLUE 9L
#define CLR_DARKRED 10L
#define CLR_DARKPINK 11L
#define CLR_DARKGREEN 12L
#define CLR_DARKCYAN 13L
#define CLR_BROWN 14L
#define CLR_PALEGRAY 15L

// ---- Clipboard -----------------------------------------------------------------------------------
#define CF_TEXT 1
#define CFI_POINTER 0x0400

// ---- Message boxes -------------------------------------------------------------------------------
#define MB_OK 0x0000
// A box style is built from fields: buttons in the lowest hex digit, then icon, default button,
// and modality with extras. MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2 gives 0x0114. The button
// sets are numbers, not bits: MB_OKCANCEL | MB_RETRYCANCEL would come out as MB_ABORTRETRYIGNORE.
#define MB_OKCANCEL 0x0001
#define MB_RETRYCANCEL 0x0002
#define MB_ABORTRETRYIGNORE 0x0003
#define MB_YESNO 0x0004
#define MB_YESNOCANCEL 0x0005
#define MB_CANCEL 0x0006
#define MB_ENTER 0x0007
#define MB_ENTERCANCEL 0x0008
#define MB_YESCANCEL 0x0009  // our own: Ja and Abbruch
#define MB_NOICON 0x0000
#define MB_ICONQUESTION 0x0010
// Take one icon only, since 0x0010 | 0x0020 is 0x0030, the asterisk. To test for an icon, mask the
// whole digit and compare.
#define MB_ICONEXCLAMATION 0x0020
#define MB_WARNING MB_ICONEXCLAMATION
#define MB_ICONASTERISK 0x0030
#define MB_INFORMATION MB_ICONASTERISK
#define MB_ICONHAND 0x0040
#define MB_ERROR MB_ICONHAND
#define MB_DEFBUTTON1 0x0000
#define MB_DEFBUTTON2 0x0100
#define MB_DEFBUTTON3 0x0200
#define MB_APPLMODAL 0x0000
#define MB_SYSTEMMODAL 0x1000
#define MB_HELP 0x2000
#define MB_MOVEABLE 0x4000

#define MBID_OK 1
#define MBID_CANCEL 2
#define MBID_ABORT 3
#define MBID_RETRY 4
#define MBID_IGNORE 5
#define MBID_YES 6
#define MBID_NO 7
#define MBID_HELP 8
#define MBID_ENTER 9
// This is 65535, not -1: a result kept in a SHORT would no longer compare equal to it.
#define MBID_ERROR 0xFFFF

// ---- Dialogs and controls ------------------------------------------------------------------------
#define DID_OK 1
#define DID_CANCEL 2
#define DID_ERROR 0xFFFF

// The static types are numbers rather than bits, as SS_TEXT | SS_GROUPBOX would equal SS_ICON.
#define SS_TEXT 0x0001L
#define SS_GROUPBOX 0x0002L
#define SS_ICON 0x0003L
#define SS_BITMAP 0x0004L

#define BS_PUSHBUTTON 0L
#define BS_CHECKBOX 1L
#define BS_DEFAULT 0x0400L
#define BS_NOPOINTERFOCUS 0x0800L

#define BN_CLICKED 1

#define ES_LEFT 0x00000000L
#define ES_CENTER 0x00000001L
#define ES_RIGHT 0x00000002L
#define ES_AUTOSCROLL 0x00000004L
#define ES_MARGIN 0x00000008L
#define ES_AUTOTAB 0x00000010L
#define ES_READONLY 0x00000020L
#define ES_UNREADABLE 0x00000080L

// Notification codes mean something only together with the control that sent them: 1 is
// EN_SETFOCUS, BN_CLICKED and LN_SELECT alike, and 4 is both EN_CHANGE and LN_SCROLL. Check the
// control's id in WM_CONTROL before the code.
#define EN_SETFOCUS 0x0001
#define EN_KILLFOCUS 0x0002
#define EN_CHANGE 0x0004
#define EN_OVERFLOW 0x0020

// The entry field and the multi-line edit control have separate message sets: selecting text takes
// EM_SETSEL (0x0142) in one and MLM_SETSEL (0x01C2) in the other.
#define EM_QUERYCHANGED 0x0140
#define EM_QUERYSEL 0x0141
#define EM_SETSEL 0x0142
#define EM_SETTEXTLIMIT 0x0143
#define EM_CUT 0x0144
#define EM_COPY 0x0145
#define EM_CLEAR 0x0146
#define EM_PASTE 0x0147

#define LS_MULTIPLESEL 0x00000001L
#define LS_OWNERDRAW 0x00000002L
#define LS_NOADJUSTPOS 0x00000004L
#define LS_HORZSCROLL 0x00000008L

#define LN_SELECT 1
#define LN_SETFOCUS 2
#define LN_KILLFOCUS 3
#define LN_SCROLL 4
#define LN_ENTER 5

#define LM_QUERYITEMCOUNT 0x0160
#define LM_INSERTITEM 0x0161
#define LM_SETTOPINDEX 0x0162
#define LM_DELETEITEM 0x0163
#define LM_SELECTITEM 0x0164
#define LM_QUERYSELECTION 0x0165
#define LM_SETITEMTEXT 0x0166
#define LM_QUERYITEMTEXTLENGTH 0x0167
#define LM_QUERYITEMTEXT 0x0168
#define LM_DELETEALL 0x016E
#define LM_QUERYTOPINDEX 0x0170

// One value, -1, has three roles: the end as an insert position, no item as an answer, and the
// start of a selection query. Index 0 is a real item, so test for LIT_NONE and not for zero.
#define LIT_END (-1)
#define LIT_NONE (-1)
#define LIT_FIRST (-1)
#define LIT_SORTASCENDING (-2)

// ---- Functions -----------------------------------------------------------------------------------
// Anchor block and queue
HAB WinInitialize(ULONG flOptions);
BOOL WinTerminate(HAB hab);
// The queue comes after WinInitialize and before the thread's first window. Shutting down runs in
// reverse: windows, queue, then WinTerminate.
HMQ WinCreateMsgQueue(HAB hab, LONG cmsg);
BOOL WinDestroyMsgQueue(HMQ hmq);
// Waits for a message and returns FALSE for WM_QUIT, which ends the usual loop of WinGetMsg and
// WinDispatchMsg. A null window and a 0, 0 range filter nothing out.
BOOL WinGetMsg(HAB hab, PQMSG pqmsg, HWND hwndFilter, ULONG msgFilterFirst, ULONG msgFilterLast);
MRESULT WinDispatchMsg(HAB hab, PQMSG pqmsg);
#define PM_REMOVE 0x0001
#define PM_NOREMOVE 0x0000
BOOL WinPeekMsg(HAB hab, PQMSG pqmsg, HWND hwndFilter, ULONG msgFilterFirst, ULONG msgFilterLast, ULONG fl);
MRESULT WinSendMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
// Posting returns before the message is handled, whereas WinSendMsg waits for the receiver's
// answer. A pointer in a posted message must therefore outlive the caller's frame, as the name in
// WM_DROPFILE does, which the receiver frees.
BOOL WinPostMsg(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
BOOL WinCancelShutdown(HMQ hmq, BOOL fCancelAlways);
// Our own: the first parameter of a WM_QUIT posted because the system asks the program to end.
#define QUIT_SHUTDOWN 1
HAB WinQueryAnchorBlock(HWND hwnd);

// Classes and windows
BOOL WinRegisterClass(HAB hab, PCSZ pszClassName, PFNWP pfnWndProc, ULONG flStyle, ULONG cbWindowData);
HWND WinCreateWindow(HWND hwndParent, PCSZ pszClass, PCSZ pszName, ULONG flStyle, LONG x, LONG y, LONG cx,
                     LONG cy, HWND hwndOwner, HWND hwndInsertBehind, ULONG id, PVOID pCtlData,
                     PVOID pPresParams);
// Two windows result: the frame is returned and its client is stored through phwndClient. The
// title and the frame controls belong to the former, and destroying it takes the client along.
HWND WinCreateStdWindow(HWND hwndParent, ULONG flStyle, PULONG pflCreateFlags, PCSZ pszClientClass,
                        PCSZ pszTitle, ULONG styleClient, HMODULE hmod, ULONG idResources, PHWND phwndClient);
BOOL WinDestroyWindow(HWND hwnd);
BOOL WinIsWindow(HAB hab, HWND hwnd);
HWND WinQueryWindow(HWND hwnd, LONG cmd);
HWND WinWindowFromID(HWND hwndParent, ULONG id);
USHORT WinQueryWindowUShort(HWND hwnd, LONG index);
#define QWS_ID (-1)
BOOL WinSetWindowText(HWND hwnd, PCSZ pszText);
LONG WinQueryWindowText(HWND hwnd, LONG cchBufferMax, PCHAR pchBuffer);
// The length leaves out the closing NUL, while cchBufferMax of WinQueryWindowText counts it: a
// text of 3 bytes needs room for 4.
LONG WinQueryWindowTextLength(HWND hwnd);
BOOL WinSetWindowPos(HWND hwnd, HWND hwndInsertBehind, LONG x, LONG y, LONG cx, LONG cy, ULONG fl);
BOOL WinQueryWindowPos(HWND hwnd, PSWP pswp);
// The rectangle is in the window's own coordinates and starts at 0, 0; the place within the parent
// comes from WinQueryWindowPos.
BOOL WinQueryWindowRect(HWND hwnd, PRECTL prclDest);
BOOL WinShowWindow(HWND hwnd, BOOL fShow);
BOOL WinIsWindowVisible(HWND hwnd);
BOOL WinEnableWindow(HWND hwnd, BOOL fEnable);
BOOL WinIsWindowEnabled(HWND hwnd);
// Returns the former procedure. Keep it, and pass on to it the messages that the new one does not
// handle, or the control loses its own behaviour.
PFNWP WinSubclassWindow(HWND hwnd, PFNWP pfnwp);
MRESULT WinDefWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);
// The index is an offset into the bytes reserved by cbWindowData at registration. For a pointer at
// QWL_USER that is sizeof(PVOID), 8 bytes on a 64-bit host.
BOOL WinSetWindowPtr(HWND hwnd, LONG index, PVOID p);
PVOID WinQueryWindowPtr(HWND hwnd, LONG index);
#define QWL_USER 0

// Characters of window texts: the one after psz (a byte, or a stand-in), psz itself at the NUL.
// idcp and idcc are 0: window texts have one code page.
PSZ WinNextChar(HAB hab, ULONG idcp, ULONG idcc, PCSZ psz);

// Timers
ULONG WinStartTimer(HAB hab, HWND hwnd, ULONG idTimer, ULONG dtTimeout);
BOOL WinStopTimer(HAB hab, HWND hwnd, ULONG idTimer);

// Focus
BOOL WinSetFocus(HWND hwndDesktop, HWND hwndSetFocus);
HWND WinQueryFocus(HWND hwndDesktop);

// Painting
BOOL WinInvalidateRect(HWND hwnd, const RECTL* prcl, BOOL fIncludeChildren);
HPS WinBeginPaint(HWND hwnd, HPS hps, PRECTL prclPaint);
// Pairs with WinBeginPaint, as WinReleasePS does with WinGetPS. A WM_PAINT handler needs the begin
// and end pair even when it draws nothing, since otherwise the area stays invalid and the message
// keeps coming.
BOOL WinEndPaint(HPS hps);
// The rectangle is not const, unlike that of WinFillRect, because DT_QUERYEXTENT writes the text's
// extent into it. Pass a copy if the original is still needed.
LONG WinDrawText(HPS hps, LONG cchText, PCSZ lpchText, PRECTL prcl, LONG clrFore, LONG clrBack, ULONG flCmd);
BOOL WinFillRect(HPS hps, const RECTL* prcl, LONG lColor);
HPS WinGetPS(HWND hwnd);
BOOL WinReleasePS(HPS hps);

// System values and pointers
LONG WinQuerySysValue(HWND hwndDesktop, LONG iSysValue);
HPOINTER WinQuerySysPointer(HWND hwndDesktop, LONG iptr, BOOL fLoad);
BOOL WinSetPointer(HWND hwndDesktop, HPOINTER hptrNew);
HPOINTER WinQueryPointer(HWND hwndDesktop);
BOOL WinShowPointer(HWND hwndDesktop, BOOL fShow);

// Clipboard
BOOL WinOpenClipbrd(HAB hab);
BOOL WinCloseClipbrd(HAB hab);
// Comes between WinOpenClipbrd and WinSetClipbrdData, so that data of the former contents does not
// remain beside the new.
BOOL WinEmptyClipbrd(HAB hab);
BOOL WinSetClipbrdData(HAB hab, ULONG ulData, ULONG fmt, ULONG rgfFmtInfo);
// The data still belongs to the clipboard: copy it before WinCloseClipbrd. Zero means that the
// format is not there.
ULONG WinQueryClipbrdData(HAB hab, ULONG fmt);
BOOL WinQueryClipbrdFmtInfo(HAB hab, ULONG fmt, PULONG prgfFmtInfo);

// Message boxes and dialogs
ULONG WinMessageBox(HWND hwndParent, HWND hwndOwner, PCSZ pszText, PCSZ pszCaption, ULONG idWindow,
                    ULONG flStyle);
ULONG WinDlgBox(HWND hwndParent, HWND hwndOwner, PFNWP pfnDlgProc, HMODULE hmod, ULONG idDlg,
                PVOID pCreateParams);
// Ends the dialog's modal loop; usResult becomes the return value of WinDlgBox, which DID_ERROR
// marks as failed, so do not use 0xFFFF as a result of your own.
BOOL WinDismissDlg(HWND hwndDlg, ULONG usResult);
// A dialog procedure hands its unhandled messages here and not to WinDefWindowProc, which lacks
// the dialog's keyboard and closing behaviour.
MRESULT WinDefDlgProc(HWND hwndDlg, ULONG msg, MPARAM mp1, MPARAM mp2);
ULONG WinQueryDlgItemText(HWND hwndDlg, ULONG idItem, LONG cchBufferMax, PSZ pchBuffer);
BOOL WinSetDlgItemText(HWND hwndDlg, ULONG idItem, PCSZ pszText);
// Does the work of WinWindowFromID followed by WinSendMsg, so the id must be that of a child of
// hwndDlg.
MRESULT WinSendDlgItemMsg(HWND hwndDlg, ULONG idItem, ULONG msg, MPARAM mp1, MPARAM mp2);
