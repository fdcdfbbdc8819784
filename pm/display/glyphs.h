// The character each cell is drawn with, by every display.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "pm/display/display.h"

namespace pm::display {

// Like cp850_to_unicode, but the control bytes 0x00-0x1F and 0x7F are the classic PC glyphs (a
// NUL sign, smileys, card suits, arrows, house), so that nothing is ever drawn raw. The glyphs
// of control bytes do not map back.
char32_t cp850_glyph(std::uint8_t byte);

// The cell of a code page 850 byte.
Cell cp850_cell(std::uint8_t byte, Attr attr = {});

// The glyph of a cell's character: a control character (0x00-0x1F, 0x7F) as the glyph of its
// byte, every other character as itself.
char32_t drawn_char(char32_t ch);

// Whether a character is drawn in one cell of its own: not of double width (emoji, CJK), not
// combining or invisible (marks, format characters), no C1 control, no byte that is not UTF-8.
// A display draws what is not, and what it lacks, as kStandInGlyph in stand_in_look.
bool is_single_cell(char32_t ch);
inline constexpr char32_t kStandInGlyph = 0xFFFD;
Attr stand_in_look(Attr attr);

// Program text (code page 850 with stand-ins) as UTF-8 with every character as drawn in a cell,
// for what a display shows outside the cell grid, such as a window title.
std::string program_text_to_utf8_drawn(std::string_view text);

}  // namespace pm::display
