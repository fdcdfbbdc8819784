/* Shows the wait pointer while a long command runs, and the arrow again afterwards. */
#include "app/busy_pointer.h"

#include "app/editor_state.h"

void BusyPointerOn(void) {
    WinSetPointer(HWND_DESKTOP, WinQuerySysPointer(HWND_DESKTOP, SPTR_WAIT, FALSE));
    if (WinQuerySysValue(HWND_DESKTOP, SV_MOUSEPRESENT) == 0) WinShowPointer(HWND_DESKTOP, TRUE);
}

void BusyPointerOff(void) {
    WinSetPointer(HWND_DESKTOP, WinQuerySysPointer(HWND_DESKTOP, SPTR_ARROW, FALSE));
    if (WinQuerySysValue(HWND_DESKTOP, SV_MOUSEPRESENT) == 0) WinShowPointer(HWND_DESKTOP, FALSE);
}
