// How each code page 850 byte is drawn on the terminal: in its character set, through its
// alternate character set for lines, boxes, shades and arrows the set lacks, or as a plain
// ASCII stand-in. Nothing drawn is ever a control byte of the set.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "pm/display/terminal/charset.h"
#include "pm/display/terminal/terminal_profile.h"

namespace pm::terminal {

struct OutputGlyph {
    std::array<char, 4> bytes{};
    std::uint8_t size = 0;
    bool line_drawing = false;  // a byte of the alternate character set
    std::string_view view() const { return {bytes.data(), size}; }
};
using GlyphTable = std::array<OutputGlyph, 256>;

// A glyph of one byte, of the alternate character set where line_drawing.
OutputGlyph one_byte_glyph(char byte, bool line_drawing = false);

// The glyphs of the code page 850 bytes for the profile's character set and alternate
// character set.
GlyphTable glyph_table(const TerminalProfile& profile);

// How a cell's character is drawn: from the table when code page 850 has it, else as itself in
// the set where the set has it and it takes one cell, else as the stand-in glyph (stand_in).
struct CellGlyph {
    OutputGlyph glyph;
    bool stand_in = false;
};
CellGlyph cell_glyph(const GlyphTable& table, Charset charset, char32_t ch);

// Program text (code page 850 with stand-ins) as drawn glyphs in the profile's character set,
// without the alternate character set, for what the terminal shows outside the cell grid (the
// title).
std::string drawn_text(const TerminalProfile& profile, std::string_view text);

}  // namespace pm::terminal
