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

// Whether a typed code page 850 character is the given mnemonic: letters of code page 850
// compare without regard to case (ö and Ö alike).
bool mnemonic_matches(std::uint8_t mnemonic, std::uint8_t typed);

// The upper-case form of a code page 850 letter; other bytes unchanged.
std::uint8_t cp850_upper(std::uint8_t ch);

}  // namespace pm
