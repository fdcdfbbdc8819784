// The stored accelerator table (RT_ACCELTABLE) and the rule that matches a key against it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/types.h"

namespace pm {

struct Accelerator {
    USHORT flags = 0;  // AF_ flags
    USHORT key = 0;    // character, virtual key or scan code, as the flags say
    USHORT command = 0;
    bool operator==(const Accelerator&) const = default;
};

// A key as WM_CHAR carries it.
struct KeyStroke {
    USHORT flags = 0;  // KC_ flags
    USHORT ch = 0;     // character, with KC_CHAR
    USHORT vk = 0;     // virtual key, with KC_VIRTUALKEY
    std::uint8_t scancode = 0;
};
KeyStroke key_stroke_from(MPARAM mp1, MPARAM mp2);

class AcceleratorTable {
public:
    AcceleratorTable() = default;
    explicit AcceleratorTable(std::vector<Accelerator> entries) : entries_(std::move(entries)) {}

    // The table in its stored form: entry count, code page 850, then the entries of flags, key
    // and command; nothing when the bytes are not exactly that.
    static std::optional<AcceleratorTable> parse(std::span<const std::uint8_t> bytes);

    const std::vector<Accelerator>& entries() const { return entries_; }

    // The first entry the key stroke matches, or nullptr. Key releases never match.
    // AF_VIRTUALKEY entries match the virtual key with Shift, Ctrl and Alt exactly as the entry
    // demands; AF_CHAR entries match the character without regard to case, with Ctrl and Alt
    // exactly as demanded and Shift only when demanded (Shift already chose the character).
    const Accelerator* find(const KeyStroke& key) const;

private:
    std::vector<Accelerator> entries_;
};

}  // namespace pm
