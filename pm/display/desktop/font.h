// The desktop window's font: an 8 x 16 bitmap for every code page 850 byte and for the narrow
// characters of further blocks, compiled in.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace pm::desktop {

constexpr int kGlyphWidth = 8;
constexpr int kGlyphHeight = 16;

// Rows from the top; in each row bit 7 is the leftmost pixel.
using Glyph = std::array<std::uint8_t, kGlyphHeight>;

// The glyph each byte is drawn with (control bytes as their visible glyphs).
extern const std::array<Glyph, 256> kFont;

// The glyphs of characters code page 850 lacks, sorted by character.
struct FurtherGlyph {
    char32_t ch;
    Glyph glyph;
};
extern const std::span<const FurtherGlyph> kFurther;

}  // namespace pm::desktop
