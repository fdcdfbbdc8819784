// Code page 850 as the terminal draws it: the glyphs of every byte, ready as UTF-8 for output.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "pm/display/cp850.h"
#include "pm/display/glyphs.h"

namespace pm::terminal {

// The terminal's input and output convert with the shared tables.
using display::append_utf8;
using display::cp850_to_unicode;
using display::cp850_to_utf8;
using display::decode_utf8;
using display::unicode_to_cp850;
using display::utf8_to_cp850;
using display::Utf8Step;

using display::cp850_glyph;
using display::cp850_to_utf8_drawn;

// The UTF-8 form of each byte as drawn (cp850_glyph), ready for output.
struct Utf8Glyph {
    std::array<char, 4> bytes{};
    std::uint8_t size = 0;
    std::string_view view() const { return {bytes.data(), size}; }
};
const std::array<Utf8Glyph, 256>& drawn_glyphs();

}  // namespace pm::terminal
