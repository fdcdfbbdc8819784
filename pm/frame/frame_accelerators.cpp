// Accelerator translation: a WM_CHAR for a window inside a frame with an accelerator table
// becomes that frame's WM_COMMAND, after WM_INITMENU for the submenu that holds the command's
// menu item; a key whose item is disabled then stays an ordinary key. Keys of a frame that is
// moved or sized by keyboard go to that frame untranslated.
#include "pm/frame/frame_data.h"
#include "pm/frame/frame_tracking.h"
#include "pm/menu/menu.h"

namespace pm {
namespace {

// The frame around a window (or the window itself) that has an accelerator table.
HWND frame_with_table(HWND hwnd, const AcceleratorTable*& table) {
    for (Window* w = find_window(hwnd); w; w = find_window(w->parent)) {
        if (const auto* data = dynamic_cast<const FrameData*>(w->data.get()); data && data->accelerators) {
            table = &*data->accelerators;
            return w->handle;
        }
    }
    return 0;
}

// Whether the command's menu item (if the frame's menu has one) is enabled once the client has
// brought its submenu up to date.
bool item_enabled_after_init(HWND frame, USHORT command) {
    const HWND menu = WinWindowFromID(frame, FID_MENU);
    const auto place = menu ? find_menu_item(menu, command, true) : std::nullopt;
    if (!place) return true;
    WinSendMsg(frame, WM_INITMENU, MPFROMSHORT(place->menu_id), MPFROMHWND(place->menu));
    const auto again = find_menu_item(menu, command, true);
    return !again || !(menu_item_attribute(*again) & MIA_DISABLED);
}

bool translate_accelerator(QMSG& msg) {
    // Menus in menu mode and windows outside the table's frame (dialogs) keep their keys.
    if (msg.msg != WM_CHAR || is_menu_window(msg.hwnd)) return false;
    if (redirect_tracking_key(msg)) return true;
    const KeyStroke key = key_stroke_from(msg.mp1, msg.mp2);
    const AcceleratorTable* table = nullptr;
    const HWND frame = frame_with_table(msg.hwnd, table);
    if (!frame) return false;
    const Accelerator* found = table->find(key);
    if (!found) return false;
    const Accelerator entry = *found;
    if (!item_enabled_after_init(frame, entry.command)) return false;
    msg.hwnd = frame;
    msg.msg = (entry.flags & AF_SYSCOMMAND) ? WM_SYSCOMMAND : (entry.flags & AF_HELP) ? WM_HELP : WM_COMMAND;
    msg.mp1 = MPFROMSHORT(entry.command);
    msg.mp2 = MPFROM2SHORT(CMDSRC_ACCELERATOR, FALSE);
    return true;
}

}  // namespace

void install_accelerator_translation() {
    hooks().translate_accelerator = translate_accelerator;
}

}  // namespace pm
