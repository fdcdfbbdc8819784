// Code page 850 as the terminal draws it: the glyphs of every byte, ready as UTF-8 for output.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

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

// The glyph a byte is drawn with: like cp850_to_unicode, but the control bytes are the classic
// PC glyphs (blank, smileys, card suits, arrows, house), so that nothing is ever drawn raw.
// The glyphs of control bytes do not map back.
char32_t cp850_glyph(std::uint8_t byte);

// The UTF-8 form of each byte as drawn (cp850_glyph), ready for output.
struct Utf8Glyph {
    std::array<char, 4> bytes{};
    std::uint8_t size = 0;
    std::string_view view() const { return {bytes.data(), size}; }
};
const std::array<Utf8Glyph, 256>& drawn_glyphs();

// The text with control characters replaced by their glyphs, for anything the terminal shows
// outside the cell grid, such as the title.
std::string cp850_to_utf8_drawn(std::string_view cp850);

}  // namespace pm::terminal
