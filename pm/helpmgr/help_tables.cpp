// Reads the help table and help subtables stored in the executable.
#include "pm/helpmgr/help_tables.h"

#include "pm/core/resources.h"
#include "pm/formats/little_endian.h"
#include "pm/formats/resource_forms.h"

namespace pm::help {
namespace {

// Loading a table goes from the resource reference to its id, from there to the stored bytes, and
// then to the parser for that form. Both parsers read little-endian records until an id of zero,
// and give nothing when the bytes end before it, so a result is never a partial table.
std::optional<std::uint16_t> resource_id(std::uint32_t reference) {
    if ((reference & 0xFFFF0000) != kResourceReference) return std::nullopt;
    return static_cast<std::uint16_t>(reference & 0xFFFF);
}

}  // namespace

// When an item has several rows, the first one stored wins.
std::optional<std::uint16_t> HelpSubtable::panel_for(std::uint16_t item) const {
    for (const auto& [id, panel] : rows)
        if (id == item) return panel;
    return std::nullopt;
}

std::optional<std::vector<HelpTableEntry>> parse_help_table(std::span<const std::uint8_t> bytes) {
    std::vector<HelpTableEntry> entries;
    std::size_t offset = 0;
    // An entry is 8 bytes: window id, subtable reference at 2, extended panel at 6. The end mark
    // needs only 2, so one entry and the mark make 10 bytes.
    while (offset + 2 <= bytes.size()) {
        const std::uint16_t window_id = le16(bytes, offset);
        if (window_id == 0) return entries;
        if (offset + 8 > bytes.size()) return std::nullopt;
        const std::uint32_t subtable = le32(bytes, offset + 2);
        entries.push_back({window_id, subtable, le16(bytes, offset + 6)});
        offset += 8;
    }
    return std::nullopt;
}

std::optional<HelpSubtable> parse_help_subtable(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 2) return std::nullopt;
    const std::size_t words_per_row = le16(bytes, 0);
    // A row needs an item and a panel; further words are skipped. With 3 words per row, rows start
    // at offsets 2, 8 and 14. A count of 0 would keep the loop from advancing.
    if (words_per_row < 2) return std::nullopt;
    HelpSubtable table;
    std::size_t offset = 2;
    while (offset + 2 <= bytes.size()) {
        const std::uint16_t item = le16(bytes, offset);
        if (item == 0) return table;
        if (offset + 2 * words_per_row > bytes.size()) return std::nullopt;
        table.rows.emplace_back(item, le16(bytes, offset + 2));
        offset += 2 * words_per_row;
    }
    return std::nullopt;
}

std::optional<std::vector<HelpTableEntry>> load_help_table(std::uint32_t reference) {
    const auto id = resource_id(reference);
    if (!id) return std::nullopt;
    const auto bytes = find_resource(RT_HELPTABLE, *id);
    if (!bytes) return std::nullopt;
    return parse_help_table(*bytes);
}

std::optional<HelpSubtable> load_help_subtable(std::uint32_t reference) {
    const auto id = resource_id(reference);
    if (!id) return std::nullopt;
    const auto bytes = find_resource(RT_HELPSUBTABLE, *id);
    if (!bytes) return std::nullopt;
    return parse_help_subtable(*bytes);
}

}  // namespace pm::help
