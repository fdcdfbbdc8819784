// Code page 850 <-> Unicode and UTF-8: the character table and the conversions every layer shares.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pm {

// The character a code page 850 byte stands for; the control bytes 0x00-0x1F and 0x7F stand
// for the control characters of the same number.
char32_t cp850_to_unicode(std::uint8_t byte);

// The byte of a character, or nothing when code page 850 lacks it. Control characters map to
// the control bytes of the same number.
std::optional<std::uint8_t> unicode_to_cp850(char32_t code_point);

// Appends the UTF-8 form of a code point (at most 4 bytes).
void append_utf8(std::string& out, char32_t code_point);

// One step of UTF-8 decoding at the start of a byte string.
struct Utf8Step {
    enum class Status : std::uint8_t { Char, Incomplete, Invalid };
    Status status = Status::Invalid;
    char32_t code_point = 0;
    std::size_t length = 1;  // bytes taken (Char) or to skip (Invalid)
};
Utf8Step decode_utf8(std::string_view bytes);

// Text conversions. cp850_to_utf8 keeps control characters; utf8_to_cp850 drops characters
// that code page 850 lacks and invalid bytes.
std::string cp850_to_utf8(std::string_view cp850);
std::string utf8_to_cp850(std::string_view utf8);

}  // namespace pm
