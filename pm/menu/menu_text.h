// How a menu item's stored text is shown: label with its "~" mnemonic, and the shortcut text
// after the tab.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace pm {

struct MenuText {
    std::string_view label;     // before the first tab, "~" kept
    std::string_view shortcut;  // after the first tab; empty without one
};

MenuText split_menu_text(std::string_view text);

// Columns the label takes on screen: every byte but the "~" marks (in "~~" the second one is
// the marked character and shows).
int label_width(std::string_view label);

// The character marked by "~" in a label, if any.
std::optional<std::uint8_t> mnemonic_of(std::string_view label);

// Whether two code page 850 characters are the same without regard to case (ö and Ö alike): a
// typed key and a mnemonic or an accelerator's character.
bool same_character_ignoring_case(std::uint8_t a, std::uint8_t b);

}  // namespace pm
