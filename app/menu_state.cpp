/* Sets an item's disabled attribute, searching the submenus. */
#include "app/menu_state.h"

#include "app/editor_state.h"

void SetMenuItemEnabled(USHORT usItem, BOOL fEnabled) {
    WinSendMsg(hwndMenu, MM_SETITEMATTR, MPFROM2SHORT(usItem, TRUE),
               MPFROM2SHORT(MIA_DISABLED, fEnabled ? 0 : MIA_DISABLED));
}
