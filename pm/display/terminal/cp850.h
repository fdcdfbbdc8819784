// Code page 850 <-> Unicode and UTF-8: the tables the terminal uses for output and input.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pm::terminal {

// The character a code page 850 byte stands for; the control bytes 0x00-0x1F and 0x7F stand
// for the control characters of the same number.
char32_t cp850_to_unicode(std::uint8_t byte);

// The glyph a byte is drawn with: like cp850_to_unicode, but the control bytes are the classic
// PC glyphs (blank, smileys, card suits, arrows, house), so that nothing is ever drawn raw.
char32_t cp850_glyph(std::uint8_t byte);

// The byte of a character, or nothing when code page 850 lacks it. Control characters map to
// the control bytes of the same number; the glyphs of cp850_glyph do not map back.
std::optional<std::uint8_t> unicode_to_cp850(char32_t code_point);

// Appends the UTF-8 form of a code point (at most 4 bytes).
void append_utf8(std::string& out, char32_t code_point);

// The UTF-8 form of each byte as drawn (cp850_glyph), ready for output.
struct Utf8Glyph {
    std::array<char, 4> bytes{};
    std::uint8_t size = 0;
    std::string_view view() const { return {bytes.data(), size}; }
};
const std::array<Utf8Glyph, 256>& drawn_glyphs();

// One step of UTF-8 decoding at the start of a byte string.
struct Utf8Step {
    enum class Status : std::uint8_t { Char, Incomplete, Invalid };
    Status status = Status::Invalid;
    char32_t code_point = 0;
    std::size_t length = 1;  // bytes taken (Char) or to skip (Invalid)
};
Utf8Step decode_utf8(std::string_view bytes);

// Text conversions. cp850_to_utf8 keeps control characters (for the desktop clipboard);
// cp850_to_utf8_drawn replaces them by their glyphs (for anything the terminal shows, such as
// the title); utf8_to_cp850 drops characters that code page 850 lacks and invalid bytes.
std::string cp850_to_utf8(std::string_view cp850);
std::string cp850_to_utf8_drawn(std::string_view cp850);
std::string utf8_to_cp850(std::string_view utf8);

}  // namespace pm::terminal
