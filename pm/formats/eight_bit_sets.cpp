// The 8-bit character sets of text files, on the shared code page 850 table.
#include "pm/formats/eight_bit_sets.h"

#include <array>

#include "pm/formats/cp850.h"

namespace pm {
namespace {

// Where ISO-8859-15 differs from ISO-8859-1.
struct Place {
    std::uint8_t byte;
    char32_t ch;
};
constexpr std::array<Place, 8> kLatin9Places = {{
    {0xA4, 0x20AC},  // euro sign
    {0xA6, 0x0160},  // S caron
    {0xA8, 0x0161},  // s caron
    {0xB4, 0x017D},  // Z caron
    {0xB8, 0x017E},  // z caron
    {0xBC, 0x0152},  // OE
    {0xBD, 0x0153},  // oe
    {0xBE, 0x0178},  // Y diaeresis
}};

// Windows-1252 at 0x80-0x9F; the five undefined bytes keep their control characters.
constexpr std::array<char32_t, 32> kWindowsPunctuation = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // € . ‚ ƒ „ … † ‡
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // ˆ ‰ Š ‹ Œ . Ž .
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // . ‘ ’ “ ” • – —
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // ˜ ™ š › œ . ž Ÿ
};

std::optional<std::uint8_t> latin9_byte(char32_t ch) {
    for (const Place& place : kLatin9Places) {
        if (place.ch == ch) return place.byte;
        if (place.byte == ch) return std::nullopt;  // the ISO-8859-1 character this place replaced
    }
    if (ch <= 0xFF) return static_cast<std::uint8_t>(ch);
    return std::nullopt;
}

std::optional<std::uint8_t> windows_byte(char32_t ch) {
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) return static_cast<std::uint8_t>(ch);
    for (std::size_t i = 0; i < kWindowsPunctuation.size(); ++i)
        if (kWindowsPunctuation[i] == ch) return static_cast<std::uint8_t>(0x80 + i);
    return std::nullopt;
}

}  // namespace

char32_t eight_bit_char(EightBitSet set, std::uint8_t byte) {
    switch (set) {
        case EightBitSet::Cp850:
            return cp850_to_unicode(byte);
        case EightBitSet::Latin9:
            for (const Place& place : kLatin9Places)
                if (place.byte == byte) return place.ch;
            return byte;
        case EightBitSet::Windows1252:
            return byte >= 0x80 && byte < 0xA0 ? kWindowsPunctuation[byte - 0x80] : byte;
        case EightBitSet::Latin1:
            break;
    }
    return byte;
}

std::optional<std::uint8_t> eight_bit_byte(EightBitSet set, char32_t ch) {
    switch (set) {
        case EightBitSet::Cp850:
            return unicode_to_cp850(ch);
        case EightBitSet::Latin9:
            return latin9_byte(ch);
        case EightBitSet::Windows1252:
            return windows_byte(ch);
        case EightBitSet::Latin1:
            break;
    }
    if (ch <= 0xFF) return static_cast<std::uint8_t>(ch);
    return std::nullopt;
}

}  // namespace pm
