// The help table and help subtables: which panel explains a window and each of its items.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace pm::help {

struct HelpTableEntry {
    std::uint16_t window_id = 0;  // the application window the entry is for
    std::uint32_t subtable = 0;   // 0xFFFF in the high half: a resource id in the low half
    std::uint16_t extended_panel = 0;
};

struct HelpSubtable {
    std::vector<std::pair<std::uint16_t, std::uint16_t>> rows;  // item id -> panel, in stored order
    std::optional<std::uint16_t> panel_for(std::uint16_t item) const;
};

// Parses the stored forms; nothing when the bytes are malformed (no end mark, short rows).
std::optional<std::vector<HelpTableEntry>> parse_help_table(std::span<const std::uint8_t> bytes);
std::optional<HelpSubtable> parse_help_subtable(std::span<const std::uint8_t> bytes);

// A table or subtable named by a resource reference (0xFFFF in the high half), from the executable.
std::optional<std::vector<HelpTableEntry>> load_help_table(std::uint32_t reference);
std::optional<HelpSubtable> load_help_subtable(std::uint32_t reference);

}  // namespace pm::help
