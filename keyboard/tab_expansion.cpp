/* Turns each press of the Tab key into one to three spaces, up to the next column that is a
   multiple of three; every other message goes on to the edit control unchanged. */
#include "keyboard/tab_expansion.h"

#include "app/editor_state.h"

#define TAB_WIDTH 3

MRESULT EditSubclassProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    USHORT fsFlags = SHORT1FROMMP(mp1);
    char szSpaces[TAB_WIDTH + 1];
    IPT iptSelection;
    IPT iptLineStart;
    LONG lLine;
    LONG lColumn;
    LONG lCount;
    LONG i;

    if (msg != WM_CHAR || !(fsFlags & KC_VIRTUALKEY) || (fsFlags & KC_KEYUP) || SHORT2FROMMP(mp2) != VK_TAB)
        return pfnEditProc(hwnd, msg, mp1, mp2);

    iptSelection = LONGFROMMR(WinSendMsg(hwnd, MLM_QUERYSEL, MPFROMSHORT(MLFQS_MINSEL), MPVOID));
    lLine = LONGFROMMR(WinSendMsg(hwnd, MLM_LINEFROMCHAR, MPFROMLONG((ULONG)iptSelection), MPVOID));
    iptLineStart = LONGFROMMR(WinSendMsg(hwnd, MLM_CHARFROMLINE, MPFROMLONG((ULONG)lLine), MPVOID));
    lColumn = iptSelection - iptLineStart;
    lCount = TAB_WIDTH - lColumn % TAB_WIDTH;
    for (i = 0; i < lCount; i++) szSpaces[i] = ' ';
    szSpaces[lCount] = '\0';
    WinSendMsg(hwnd, MLM_INSERT, MPFROMP(szSpaces), MPVOID);
    return MRFROMLONG(0);
}
