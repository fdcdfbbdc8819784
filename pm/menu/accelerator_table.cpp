// Parsing the stored accelerator table and matching key strokes against its entries.
#include "pm/menu/accelerator_table.h"

#include "platform/window.h"
#include "pm/formats/cp850_case.h"
#include "pm/formats/little_endian.h"
#include "pm/formats/resource_forms.h"

namespace pm {
namespace {

// Turns stored bytes into entries of three 16-bit words, then walks them in stored order to find
// the one a key message selects. A message is first unpacked by key_stroke_from into a KeyStroke,
// and find offers that to matches entry by entry until one accepts. The order of the table
// therefore decides between entries that fit the same stroke.
constexpr std::size_t kHeaderSize = 4;
constexpr std::size_t kEntrySize = 6;

// The character a key stroke stands for: Ctrl+letter may arrive as its control code.
std::uint8_t stroke_character(const KeyStroke& key) {
    const auto ch = static_cast<std::uint8_t>(key.ch);
    // Code 1 with Ctrl becomes 'a' and 26 becomes 'z', so an entry stored with the letter still
    // matches.
    if ((key.flags & KC_CTRL) && ch >= 1 && ch <= 26) return static_cast<std::uint8_t>('a' + ch - 1);
    return ch;
}

bool modifier_matches(const KeyStroke& key, USHORT entry_flags, USHORT af, USHORT kc) {
    // Both sides become a plain yes or no, so a modifier that is held but not demanded refuses the
    // entry too.
    return ((entry_flags & af) != 0) == ((key.flags & kc) != 0);
}

bool matches(const Accelerator& entry, const KeyStroke& key) {
    if ((entry.flags & AF_LONEKEY) && !(key.flags & KC_LONEKEY)) return false;
    if (!modifier_matches(key, entry.flags, AF_CONTROL, KC_CTRL)) return false;
    if (!modifier_matches(key, entry.flags, AF_ALT, KC_ALT)) return false;
    if (entry.flags & AF_CHAR) {
        if (!(key.flags & KC_CHAR)) return false;
        if ((entry.flags & AF_SHIFT) && !(key.flags & KC_SHIFT)) return false;
        // The range test comes before the narrowing; otherwise 0x141 would be cut to 0x41 and pass
        // for 'A'.
        return key.ch <= 0xFF && entry.key <= 0xFF &&
               same_character_ignoring_case(stroke_character(key), static_cast<std::uint8_t>(entry.key));
    }
    if (!modifier_matches(key, entry.flags, AF_SHIFT, KC_SHIFT)) return false;
    if (entry.flags & AF_VIRTUALKEY) return (key.flags & KC_VIRTUALKEY) && key.vk == entry.key;
    if (entry.flags & AF_SCANCODE) return (key.flags & KC_SCANCODE) && key.scancode == entry.key;
    return false;
}

}  // namespace

KeyStroke key_stroke_from(MPARAM mp1, MPARAM mp2) {
    return KeyStroke{SHORT1FROMMP(mp1), SHORT1FROMMP(mp2), SHORT2FROMMP(mp2), CHAR4FROMMP(mp1)};
}

std::optional<AcceleratorTable> AcceleratorTable::parse(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kHeaderSize) return std::nullopt;
    const USHORT count = le16(bytes, 0);
    // The exact size keeps the reads below in bounds: two entries need 4 + 6 * 2 = 16 bytes, and
    // 15 or 17 are refused.
    if (le16(bytes, 2) != kResourceCodePage || bytes.size() != kHeaderSize + kEntrySize * count)
        return std::nullopt;
    std::vector<Accelerator> entries;
    entries.reserve(count);
    for (std::size_t at = kHeaderSize; at < bytes.size(); at += kEntrySize)
        entries.push_back({le16(bytes, at), le16(bytes, at + 2), le16(bytes, at + 4)});
    return AcceleratorTable(std::move(entries));
}

const Accelerator* AcceleratorTable::find(const KeyStroke& key) const {
    if (key.flags & KC_KEYUP) return nullptr;
    for (const Accelerator& entry : entries_)
        if (matches(entry, key)) return &entry;
    return nullptr;
}

}  // namespace pm
