// The character each code page 850 byte is drawn with, by every display.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pm::display {

// Like cp850_to_unicode, but the control bytes 0x00-0x1F and 0x7F are the classic PC glyphs (a
// NUL sign, smileys, card suits, arrows, house), so that nothing is ever drawn raw. The glyphs
// of control bytes do not map back.
char32_t cp850_glyph(std::uint8_t byte);

// The text as UTF-8 with every byte as its glyph, for what a display shows outside the cell
// grid, such as a window title.
std::string cp850_to_utf8_drawn(std::string_view cp850);

}  // namespace pm::display
