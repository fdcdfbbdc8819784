// Texts with a "~" mnemonic (menu items, buttons, static texts): the columns they take and the
// character they mark.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace pm {

// Columns the label takes on screen: every byte but the "~" marks (in "~~" the second one is
// the marked character and shows).
int label_width(std::string_view label);

// The character marked by "~" in a label, if any.
std::optional<std::uint8_t> mnemonic_of(std::string_view label);

}  // namespace pm
