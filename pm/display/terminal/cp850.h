// Code page 850 as the terminal draws it: the glyphs of every byte, ready as UTF-8 for output.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "pm/display/glyphs.h"
#include "pm/formats/cp850.h"

namespace pm::terminal {

// The terminal's input and output convert with the shared tables.
using pm::append_utf8;
using pm::cp850_to_unicode;
using pm::cp850_to_utf8;
using pm::decode_utf8;
using pm::unicode_to_cp850;
using pm::utf8_to_cp850;
using pm::Utf8Step;

using display::cp850_glyph;

// The UTF-8 form of each byte as drawn (cp850_glyph), ready for output.
struct Utf8Glyph {
    std::array<char, 4> bytes{};
    std::uint8_t size = 0;
    std::string_view view() const { return {bytes.data(), size}; }
};
const std::array<Utf8Glyph, 256>& drawn_glyphs();

}  // namespace pm::terminal
