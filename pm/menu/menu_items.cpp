// The items of menu windows: building them from templates with their pull-downs, finding them
// by id, and the MM_ messages that query and change them.
#include "pm/menu/menu_items.h"

#include <algorithm>
#include <cstring>

#include "pm/menu/menu_data.h"

namespace pm {
namespace {

// Each handle is set to 0 once its window is gone, so a second pass over the same items destroys
// nothing twice.
void destroy_submenus(MenuData& data) {
    for (MenuItemData& item : data.items) {
        if (item.submenu) WinDestroyWindow(item.submenu);
        item.submenu = 0;
    }
}

// The new pull-down is owned by the menu that holds the item and takes the item's id as its window
// id. Its own items come from the nested template through set_menu_items, which calls back here
// for deeper levels.
HWND create_pulldown(HWND owner, HWND bar, const MenuTemplateItem& item) {
    const HWND sub = WinCreateWindow(HWND_DESKTOP, WC_MENU, nullptr, 0, 0, 0, 0, 0, owner, HWND_TOP, item.id,
                                     nullptr, nullptr);
    // The bar is stored before the items are set, because set_menu_items hands data->bar on to the
    // pull-downs it creates below this one.
    if (MenuData* data = menu_data(sub)) data->bar = bar;
    set_menu_items(sub, item.submenu);
    return sub;
}

// Searches the menu's own items before going into its pull-downs, so an id used both on the bar
// and in a pull-down is found on the bar. The result holds a window and an index, not a pointer,
// and item_at looks the item up again.
std::optional<MenuItemPlace> find_in(HWND menu, USHORT id, bool include_submenus) {
    MenuData* data = menu_data(menu);
    if (!data) return std::nullopt;
    for (std::size_t i = 0; i < data->items.size(); ++i)
        if (data->items[i].id == id) return MenuItemPlace{menu, WinQueryWindowUShort(menu, QWS_ID), i};
    if (!include_submenus) return std::nullopt;
    for (const MenuItemData& item : data->items)
        if (item.submenu)
            if (auto found = find_in(item.submenu, id, true)) return found;
    return std::nullopt;
}

// Gives null when the menu has no data any more or has become shorter than the index.
MenuItemData* item_at(const MenuItemPlace& place) {
    MenuData* data = menu_data(place.menu);
    return data && place.index < data->items.size() ? &data->items[place.index] : nullptr;
}

void repaint(HWND menu) {
    WinInvalidateRect(menu, nullptr, FALSE);
}

}  // namespace

MenuData* menu_data(HWND hwnd) {
    return window_data<MenuData>(hwnd);
}

// Every item gets a slot, separators too, so position i here, and in the spans computed from these
// texts, is items[i].
std::vector<std::string> item_texts(const MenuData& menu) {
    std::vector<std::string> texts;
    texts.reserve(menu.items.size());
    for (const MenuItemData& item : menu.items) texts.push_back(item.text);
    return texts;
}

bool is_menu_window(HWND hwnd) {
    return menu_data(hwnd) != nullptr;
}

// Steps around the items in a ring. A negative from starts just outside the list: with 4 items,
// step +1 first tries 0 and step -1 first tries 3. From 0, step -1 gives ((0 - 1) % 4 + 4) % 4 =
// 3. The last of the n tries comes back to from itself, so a lone selectable item is found again;
// -1 means there is none.
int next_selectable(const MenuData& menu, int from, int step) {
    const int n = static_cast<int>(menu.items.size());
    if (n == 0) return -1;
    int i = from < 0 ? (step > 0 ? -1 : n) : from;
    for (int tries = 0; tries < n; ++tries) {
        i = ((i + step) % n + n) % n;
        if (menu.items[static_cast<std::size_t>(i)].selectable()) return i;
    }
    return -1;
}

HWND create_menu(HWND parent, HWND owner, USHORT id, ULONG style, std::span<const MenuTemplateItem> items) {
    const HWND menu =
        WinCreateWindow(parent, WC_MENU, nullptr, style, 0, 0, 0, 0, owner, HWND_TOP, id, nullptr, nullptr);
    set_menu_items(menu, items);
    return menu;
}

// Replaces all items in two passes: first the plain items with no pull-down, then a pull-down for
// each MIS_SUBMENU item.
void set_menu_items(HWND menu, std::span<const MenuTemplateItem> items) {
    MenuData* data = menu_data(menu);
    if (!data) return;
    destroy_submenus(*data);
    // Destroying windows can run other code, so the data pointer is fetched again before use.
    data = menu_data(menu);
    if (!data) return;
    data->items.clear();
    data->highlighted = -1;
    data->open_item = -1;
    for (const MenuTemplateItem& t : items)
        data->items.push_back(MenuItemData{t.style, t.attribute, t.id, t.text, 0});
    // All items are in place before the first pull-down is created, so index i means the same item
    // in the template and in the menu.
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!(items[i].style & MIS_SUBMENU)) continue;
        const HWND sub = create_pulldown(menu, data->bar, items[i]);
        // Creating a window can run other code too; the pointer is renewed before the handle is
        // stored.
        data = menu_data(menu);
        if (!data) return;
        data->items[i].submenu = sub;
    }
    repaint(menu);
}

void destroy_menu_items(HWND menu) {
    if (MenuData* data = menu_data(menu)) destroy_submenus(*data);
}

std::optional<MenuItemPlace> find_menu_item(HWND menu, USHORT id, bool include_submenus) {
    return find_in(menu, id, include_submenus);
}

// Answers 0 for a place that no longer leads to an item, which looks the same as an item with no
// attribute set.
USHORT menu_item_attribute(const MenuItemPlace& place) {
    const MenuItemData* item = item_at(place);
    return item ? item->attribute : 0;
}

MRESULT menu_item_message(HWND menu, ULONG msg, MPARAM mp1, MPARAM mp2) {
    MenuData* data = menu_data(menu);
    if (!data) return nullptr;
    switch (msg) {
        case MM_QUERYITEMCOUNT:
            return MRFROMLONG(static_cast<ULONG>(data->items.size()));
        case MM_SETITEMATTR: {
            // The low word of mp1 is the item id, the high word says whether pull-downs are
            // searched as well.
            const auto place = find_menu_item(menu, SHORT1FROMMP(mp1), SHORT2FROMMP(mp1) != 0);
            MenuItemData* item = place ? item_at(*place) : nullptr;
            if (!item) return MRFROMLONG(FALSE);
            const USHORT mask = SHORT1FROMMP(mp2);
            // Only the bits in the mask change. With attribute 5, mask 4 and value 0, the result
            // is (5 & ~4) | (0 & 4) = 1.
            const USHORT attribute =
                static_cast<USHORT>((item->attribute & ~mask) | (SHORT2FROMMP(mp2) & mask));
            if (attribute != item->attribute) {
                item->attribute = attribute;
                // The item may lie in a pull-down, so the menu that holds it is repainted, not the
                // one that got the message.
                repaint(place->menu);
            }
            return MRFROMLONG(TRUE);
        }
        case MM_QUERYITEMATTR: {
            const auto place = find_menu_item(menu, SHORT1FROMMP(mp1), SHORT2FROMMP(mp1) != 0);
            return MRFROMSHORT(place ? static_cast<USHORT>(menu_item_attribute(*place) & SHORT1FROMMP(mp2))
                                     : 0);
        }
        case MM_QUERYITEMTEXT: {
            // mp1: item id and the buffer's size; mp2: the buffer. Answers the length copied.
            const auto place = find_menu_item(menu, SHORT1FROMMP(mp1), true);
            const MenuItemData* item = place ? item_at(*place) : nullptr;
            auto* buffer = static_cast<char*>(PVOIDFROMMP(mp2));
            const std::size_t size = SHORT2FROMMP(mp1);
            // A size of 0 must stop here, since size - 1 below would wrap around to a huge number.
            if (!item || !buffer || size == 0) return MRFROMLONG(0);
            // One byte is kept for the closing NUL: a text of 7 bytes in a buffer of 5 gives 4
            // bytes and the NUL, and the answer is 4.
            const std::size_t n = std::min(item->text.size(), size - 1);
            std::memcpy(buffer, item->text.data(), n);
            buffer[n] = '\0';
            return MRFROMLONG(static_cast<ULONG>(n));
        }
        case MM_SETITEMTEXT: {
            const auto place = find_menu_item(menu, SHORT1FROMMP(mp1), true);
            MenuItemData* item = place ? item_at(*place) : nullptr;
            if (!item) return MRFROMLONG(FALSE);
            const char* text = static_cast<const char*>(PVOIDFROMMP(mp2));
            // A null pointer sets an empty text, because a std::string cannot be assigned from
            // null.
            item->text = text ? text : "";
            repaint(place->menu);
            return MRFROMLONG(TRUE);
        }
        default:
            return nullptr;
    }
}

bool frame_looks_active(HWND frame) {
    const HWND active = active_frame();
    if (!active) return false;
    if (active == frame) return true;
    // A pull-down of one of the frame's menus: its bar belongs to the frame.
    const MenuData* data = menu_data(active);
    if (!data) return false;
    // Either link ties the bar to the frame, as owner or as parent. Without this test a frame
    // would be drawn as inactive while one of its pull-downs is the active window.
    return WinQueryWindow(data->bar, QW_OWNER) == frame || WinQueryWindow(data->bar, QW_PARENT) == frame;
}

}  // namespace pm
