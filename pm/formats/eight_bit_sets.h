// The 8-bit character sets text files come in: code page 850, ISO-8859-1, ISO-8859-15 and
// Windows-1252, each byte to its character and back.
#pragma once

#include <cstdint>
#include <optional>

namespace pm {

enum class EightBitSet : std::uint8_t { Cp850, Latin1, Latin9, Windows1252 };

// The character of a byte. Every byte has one, so that any file comes back as it was: the bytes
// Windows-1252 leaves undefined stand for the control characters of the same number, as in
// ISO-8859-1.
char32_t eight_bit_char(EightBitSet set, std::uint8_t byte);

// The byte of a character, or nothing when the set lacks it.
std::optional<std::uint8_t> eight_bit_byte(EightBitSet set, char32_t ch);

}  // namespace pm
