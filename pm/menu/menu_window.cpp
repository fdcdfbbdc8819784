// The menu window class (WC_MENU): creation from a stored template, painting, keys and mouse,
// focus and the MM_ messages.
#include <cstring>
#include <memory>

#include "pm/core/window.h"
#include "pm/menu/menu.h"
#include "pm/menu/menu_data.h"
#include "pm/menu/menu_items.h"
#include "pm/menu/menu_paint.h"
#include "pm/menu/menu_session.h"

namespace pm {
namespace {

// A stored template handed to WinCreateWindow as control data; its first four bytes are its length.
void load_template(HWND hwnd, const void* control_data) {
    // A menu created without control data starts with no items and is still created successfully.
    if (!control_data) return;
    std::uint8_t head[4];
    std::memcpy(head, control_data, sizeof head);
    // The length is put together byte by byte, lowest byte first, so neither alignment nor the
    // host's byte order matters: 2C 01 00 00 gives 44 + 256 = 300. The top byte is widened before
    // its shift because 0x80 or more shifted by 24 does not fit an int.
    const std::size_t length = head[0] | (head[1] << 8) | (head[2] << 16) | (std::size_t(head[3]) << 24);
    const auto items = parse_menu_template({static_cast<const std::uint8_t*>(control_data), length});
    // A template that does not parse leaves the menu without items, and WM_CREATE still succeeds.
    if (items) set_menu_items(hwnd, *items);
}

MRESULT menu_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_CREATE: {
            Window* w = find_window(hwnd);
            // TRUE from WM_CREATE stops the creation of the window, FALSE lets it go on.
            if (!w) return MRFROMLONG(TRUE);
            auto data = std::make_unique<MenuData>();
            data->style = w->style;
            data->bar = hwnd;
            // load_template gets only the window handle, so the menu data has to be attached to
            // the window before it runs.
            w->data = std::move(data);
            load_template(hwnd, PVOIDFROMMP(mp1));
            return MRFROMLONG(FALSE);
        }
        case WM_DESTROY:
            // Menu mode ends first, while the items it may refer to still exist.
            if (in_menu_mode(hwnd)) end_menu_mode(hwnd);
            destroy_menu_items(hwnd);
            return nullptr;
        case WM_PAINT:
            paint_menu(hwnd);
            return nullptr;
        case WM_CHAR:
            if (menu_key(hwnd, mp1, mp2)) return MRFROMLONG(TRUE);
            return WinDefWindowProc(hwnd, msg, mp1, mp2);
        case WM_BUTTON1DOWN:
        case WM_BUTTON1DBLCLK:
        case WM_BUTTON1UP:
        case WM_MOUSEMOVE:
            menu_mouse(hwnd, msg, mp1);
            return MRFROMLONG(TRUE);
        case WM_SETFOCUS:
            // The low half of mp2 is zero when the focus is being lost; mp1 then names the window
            // that receives it.
            if (!SHORT1FROMMP(mp2)) menu_lost_focus(hwnd, HWNDFROMMP(mp1));
            return nullptr;
        case MM_STARTMENUMODE:
            start_menu_mode(hwnd);
            // Opening the first submenu is a step within menu mode, so the mode is started before
            // it.
            if (SHORT1FROMMP(mp1)) open_first_submenu(hwnd);
            return MRFROMLONG(TRUE);
        case MM_ENDMENUMODE:
            end_menu_mode(hwnd);
            return nullptr;
        case MM_SELECTITEM:
            return MRFROMLONG(select_menu_item(hwnd, SHORT1FROMMP(mp1), SHORT2FROMMP(mp1) != 0) ? TRUE
                                                                                                : FALSE);
        case MM_QUERYITEMCOUNT:
        case MM_SETITEMATTR:
        case MM_QUERYITEMATTR:
        case MM_QUERYITEMTEXT:
        case MM_SETITEMTEXT:
            return menu_item_message(hwnd, msg, mp1, mp2);
        default:
            return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
}

}  // namespace

void register_menu_classes() {
    // CS_SIZEREDRAW has the whole window repainted after a change of size, which is why menu_proc
    // needs no WM_SIZE case.
    register_builtin_class(WC_MENU, menu_proc, CS_SIZEREDRAW);
}

}  // namespace pm
