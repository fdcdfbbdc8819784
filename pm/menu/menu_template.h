// The stored form of a menu (RT_MENU): parsed into a tree of items.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/types.h"

namespace pm {

struct MenuTemplateItem {
    USHORT style = 0;      // MIS_ flags
    USHORT attribute = 0;  // MIA_ flags
    USHORT id = 0;
    std::string text;  // code page 850, "~" and the tab as stored; empty without MIS_TEXT
    std::vector<MenuTemplateItem> submenu;  // the items of the submenu (MIS_SUBMENU)
};

// The items of a menu template; nothing when the bytes are not a complete, well-formed template
// of code page 850 (every length, count and text must fit exactly).
std::optional<std::vector<MenuTemplateItem>> parse_menu_template(std::span<const std::uint8_t> bytes);

}  // namespace pm
