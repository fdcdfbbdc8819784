// The desktop window's font: an 8 x 16 bitmap for every code page 850 byte, compiled in.
#pragma once

#include <array>
#include <cstdint>

namespace pm::desktop {

constexpr int kGlyphWidth = 8;
constexpr int kGlyphHeight = 16;

// Rows from the top; in each row bit 7 is the leftmost pixel.
using Glyph = std::array<std::uint8_t, kGlyphHeight>;

// The glyph each byte is drawn with (control bytes as their visible glyphs).
extern const std::array<Glyph, 256> kFont;

}  // namespace pm::desktop
