// The stored forms of the resources, byte for byte as the window system loads them.
#pragma once

#include <cstdint>
#include <vector>

#include "pm/formats/resource_forms.h"
#include "tools/rc/script.h"

namespace rc {

std::vector<std::uint8_t> store_menu(const Menu& menu);
std::vector<std::uint8_t> store_accel_table(const AccelTable& table);
// Fails when the template does not come to the size the script declares for it.
std::vector<std::uint8_t> store_dialog(const Dialog& dialog);
std::vector<std::uint8_t> store_help_table(const HelpTable& table);
std::vector<std::uint8_t> store_help_subtable(const HelpSubtable& table);
// Reads the icon's picture file and stores it in the colour icon format.
std::vector<std::uint8_t> store_icon(const Icon& icon);

}  // namespace rc
