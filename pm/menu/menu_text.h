// How a menu item's stored text is shown: label with its "~" mnemonic, and the shortcut text
// after the tab.
#pragma once

#include <string_view>

namespace pm {

struct MenuText {
    std::string_view label;     // before the first tab, "~" kept
    std::string_view shortcut;  // after the first tab; empty without one
};

MenuText split_menu_text(std::string_view text);

}  // namespace pm
