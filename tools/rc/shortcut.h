// The keys a menu item's shortcut text names ("Strg+F", "Umschalt+Entf", "F3").
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tools/rc/defines.h"

namespace rc {

struct KeyCombination {
    std::uint16_t flags = 0;  // AF_CHAR or AF_VIRTUALKEY with AF_SHIFT, AF_CONTROL, AF_ALT
    std::uint16_t key = 0;    // lower-case character or VK_ code
    bool operator==(const KeyCombination&) const = default;
};

// The part of an item text after its tab, or nothing when it has none.
std::optional<std::string> shortcut_text(const std::string& item_text);

// The keys of a shortcut text in code page 850; fails at `where` for a text it does not know.
KeyCombination keys_of_shortcut(const std::string& text, const Defines& defines, const Location& where);

}  // namespace rc
