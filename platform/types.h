// Basic types, handles, records and message-parameter packing shared by every platform service.
#pragma once

#include <cstddef>
#include <cstdint>

// Fixes the integer widths, handles and message records that the platform headers build on. The
// std types hold LONG and ULONG at 32 bits even where the host's own long has 64. Numbers enter a
// message through MPFROMLONG or MRFROMLONG, which the other integer packers call, and come out
// through ULONGFROMMP or ULONGFROMMR; pointers and window handles have helpers that keep their
// full width.
typedef char CHAR;
typedef unsigned char UCHAR;
typedef unsigned char BYTE;
typedef std::int16_t SHORT;
typedef std::uint16_t USHORT;
typedef std::int32_t LONG;
typedef std::uint32_t ULONG;
typedef std::int32_t BOOL;
typedef void VOID;

typedef char* PSZ;
typedef const char* PCSZ;
typedef char* PCHAR;
typedef BYTE* PBYTE;
typedef void* PVOID;
typedef PVOID* PPVOID;
typedef USHORT* PUSHORT;
typedef SHORT* PSHORT;
typedef LONG* PLONG;
typedef ULONG* PULONG;
typedef BOOL* PBOOL;

#define TRUE 1
#define FALSE 0
#define NULLHANDLE 0UL

// Every handle is an opaque number; 0 is no handle.
typedef std::uintptr_t LHANDLE;
typedef LHANDLE HWND;
typedef LHANDLE HAB;
typedef LHANDLE HMQ;
typedef LHANDLE HPS;
typedef LHANDLE HDC;
typedef LHANDLE HPOINTER;
typedef LHANDLE HMODULE;
typedef HWND* PHWND;

// Message parameters and results are pointer-sized so that addresses travel in them; the
// packing helpers below use their low 32 bits.
typedef void* MPARAM;
typedef void* MRESULT;
typedef MRESULT (*PFNWP)(HWND, ULONG, MPARAM, MPARAM);

// Going through uintptr_t fills the upper half with zeros on a 64-bit host. A LONG of -1 therefore
// travels as 0xFFFFFFFF, and LONGFROMMP turns it back into -1.
inline MPARAM MPFROMLONG(ULONG l) {
    return reinterpret_cast<MPARAM>(static_cast<std::uintptr_t>(l));
}
// The const is cast away, so the receiver must know from the message whether it may write to the
// object.
inline MPARAM MPFROMP(const void* p) {
    return const_cast<void*>(p);
}
inline MPARAM MPFROMHWND(HWND h) {
    return reinterpret_cast<MPARAM>(h);
}
inline MPARAM MPFROMSHORT(USHORT s) {
    return MPFROMLONG(s);
}
// The casts come before the shift because a USHORT would be promoted to int, and a high word from
// 0x8000 up would overflow it. The words 0x1234 and 0xABCD give 0xABCD1234.
inline MPARAM MPFROM2SHORT(USHORT lo, USHORT hi) {
    return MPFROMLONG(ULONG(lo) | (ULONG(hi) << 16));
}
// c1 lands in bits 16 to 23 and c2 in bits 24 to 31, so CHAR3FROMMP and CHAR4FROMMP read them
// back.
inline MPARAM MPFROMSH2CH(USHORT s, UCHAR c1, UCHAR c2) {
    return MPFROMLONG(ULONG(s) | (ULONG(c1) << 16) | (ULONG(c2) << 24));
}
#define MPVOID (static_cast<MPARAM>(nullptr))

// Drops anything above 32 bits, so an address or window handle must be read with PVOIDFROMMP or
// HWNDFROMMP instead.
inline ULONG ULONGFROMMP(MPARAM mp) {
    return static_cast<ULONG>(reinterpret_cast<std::uintptr_t>(mp));
}
inline LONG LONGFROMMP(MPARAM mp) {
    return static_cast<LONG>(ULONGFROMMP(mp));
}
inline USHORT SHORT1FROMMP(MPARAM mp) {
    return static_cast<USHORT>(ULONGFROMMP(mp) & 0xFFFF);
}
inline USHORT SHORT2FROMMP(MPARAM mp) {
    return static_cast<USHORT>(ULONGFROMMP(mp) >> 16);
}
inline UCHAR CHAR1FROMMP(MPARAM mp) {
    return static_cast<UCHAR>(ULONGFROMMP(mp) & 0xFF);
}
inline UCHAR CHAR2FROMMP(MPARAM mp) {
    return static_cast<UCHAR>((ULONGFROMMP(mp) >> 8) & 0xFF);
}
inline UCHAR CHAR3FROMMP(MPARAM mp) {
    return static_cast<UCHAR>((ULONGFROMMP(mp) >> 16) & 0xFF);
}
inline UCHAR CHAR4FROMMP(MPARAM mp) {
    return static_cast<UCHAR>(ULONGFROMMP(mp) >> 24);
}
inline PVOID PVOIDFROMMP(MPARAM mp) {
    return mp;
}
inline HWND HWNDFROMMP(MPARAM mp) {
    return reinterpret_cast<HWND>(mp);
}

inline MRESULT MRFROMLONG(ULONG l) {
    return reinterpret_cast<MRESULT>(static_cast<std::uintptr_t>(l));
}
inline MRESULT MRFROMSHORT(USHORT s) {
    return MRFROMLONG(s);
}
inline MRESULT MRFROM2SHORT(USHORT lo, USHORT hi) {
    return MRFROMLONG(ULONG(lo) | (ULONG(hi) << 16));
}
inline MRESULT MRFROMP(const void* p) {
    return const_cast<void*>(p);
}
inline ULONG ULONGFROMMR(MRESULT mr) {
    return static_cast<ULONG>(reinterpret_cast<std::uintptr_t>(mr));
}
inline LONG LONGFROMMR(MRESULT mr) {
    return static_cast<LONG>(ULONGFROMMR(mr));
}
inline USHORT SHORT1FROMMR(MRESULT mr) {
    return static_cast<USHORT>(ULONGFROMMR(mr) & 0xFFFF);
}
inline USHORT SHORT2FROMMR(MRESULT mr) {
    return static_cast<USHORT>(ULONGFROMMR(mr) >> 16);
}
inline PVOID PVOIDFROMMR(MRESULT mr) {
    return mr;
}

inline ULONG MAKEULONG(USHORT lo, USHORT hi) {
    return ULONG(lo) | (ULONG(hi) << 16);
}
// A high word from 0x8000 up makes the result negative: the words 0 and 0xFFFF give -65536.
inline LONG MAKELONG(USHORT lo, USHORT hi) {
    return static_cast<LONG>(MAKEULONG(lo, hi));
}

typedef struct _POINTL {
    LONG x;
    LONG y;
} POINTL, *PPOINTL;

// Window rectangles in pixels, origin at the bottom left; xRight and yTop are exclusive.
typedef struct _RECTL {
    LONG xLeft;
    LONG yBottom;
    LONG xRight;
    LONG yTop;
} RECTL, *PRECTL;

// cy stands before cx and y before x, the reverse of WinSetWindowPos's arguments, so an
// initializer by position must follow this order.
typedef struct _SWP {
    ULONG fl;
    LONG cy;
    LONG cx;
    LONG y;
    LONG x;
    HWND hwndInsertBehind;
    HWND hwnd;
    ULONG ulReserved1;
    ULONG ulReserved2;
} SWP, *PSWP;

typedef struct _QMSG {
    HWND hwnd;
    ULONG msg;
    MPARAM mp1;
    MPARAM mp2;
    ULONG time;
    POINTL ptl;
    ULONG reserved;
} QMSG, *PQMSG;
