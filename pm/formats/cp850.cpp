// Code page 850 table and the UTF-8 conversions built on it.
#include "pm/formats/cp850.h"

#include <algorithm>
#include <array>
#include <utility>

namespace pm {
namespace {

// Characters of the bytes 0x80-0xFF.
constexpr std::array<char16_t, 128> kUpperHalf = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 0x80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 0x88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 0x90
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192,  // 0x98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // 0xA0
    0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // 0xA8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0,  // 0xB0
    0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510,  // 0xB8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,  // 0xC0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4,  // 0xC8
    0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE,  // 0xD0
    0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,  // 0xD8
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,  // 0xE0
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4,  // 0xE8
    0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,  // 0xF0
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0,  // 0xF8
};

// The upper half sorted by character, for the way back.
using ReverseEntry = std::pair<char32_t, std::uint8_t>;
// Built once, on the first call, and shared by all later ones. Pairs compare by character first,
// which is the order the binary search in unicode_to_cp850 needs.
const std::array<ReverseEntry, 128>& reverse_table() {
    static const std::array<ReverseEntry, 128> table = [] {
        std::array<ReverseEntry, 128> entries{};
        for (std::size_t i = 0; i < kUpperHalf.size(); ++i)
            entries[i] = {kUpperHalf[i], static_cast<std::uint8_t>(0x80 + i)};
        std::sort(entries.begin(), entries.end());
        return entries;
    }();
    return table;
}

}  // namespace

// ASCII bytes are their own characters; the others index the table from 0x80, so 0x84 reads entry
// 4 and gives 0x00E4 (ä).
char32_t cp850_to_unicode(std::uint8_t byte) {
    return byte < 0x80 ? char32_t{byte} : char32_t{kUpperHalf[byte - 0x80u]};
}

// Tries the cheap cases first: ASCII by value, Latin-1 by index, and only then a binary search for
// the few characters above.
std::optional<std::uint8_t> unicode_to_cp850(char32_t code_point) {
    if (code_point < 0x80) return static_cast<std::uint8_t>(code_point);
    // Latin-1, the most frequent, at once; 0 where the code page lacks the character.
    static const std::array<std::uint8_t, 256> latin1 = [] {
        std::array<std::uint8_t, 256> bytes{};
        // Turns the table round for characters below 0x100: 0x00E4 stands at entry 4, so
        // bytes[0xE4] becomes 0x84.
        for (std::size_t i = 0; i < kUpperHalf.size(); ++i)
            if (kUpperHalf[i] < 0x100) bytes[kUpperHalf[i]] = static_cast<std::uint8_t>(0x80 + i);
        return bytes;
    }();
    if (code_point < 0x100) {
        // Zero can mark a gap because the bytes stored here start at 0x80. The control characters
        // 0x80-0x9F end here, as the table has none of them.
        if (latin1[code_point] == 0) return std::nullopt;
        return latin1[code_point];
    }
    // Above Latin-1 the code page has only these: dotless i, f with hook, double low line, and
    // the lines, blocks and shades.
    const bool listed = code_point == 0x0131 || code_point == 0x0192 || code_point == 0x2017 ||
                        (code_point >= 0x2500 && code_point <= 0x25A0);
    // The range test also lets through characters that the code page lacks, such as 0x2501, so the
    // search below must still compare what it finds.
    if (!listed) return std::nullopt;
    const auto& table = reverse_table();
    // Byte 0 sorts before every stored byte, so the search lands on the character's own entry if
    // there is one: 0x2588 finds the pair with 0xDB.
    auto it = std::lower_bound(table.begin(), table.end(), ReverseEntry{code_point, 0});
    if (it != table.end() && it->first == code_point) return it->second;
    return std::nullopt;
}

// The size of the code point picks the form, and each following byte carries six bits: 0x2592
// becomes E2 96 92.
void append_utf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

Utf8Step decode_utf8(std::string_view bytes) {
    using Status = Utf8Step::Status;
    // Incomplete comes with length 0, so a caller that loops must stop or supply more bytes
    // instead of skipping ahead.
    if (bytes.empty()) return {Status::Incomplete, 0, 0};
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (lead < 0x80) return {Status::Char, lead, 1};
    std::size_t length = 0;
    char32_t cp = 0;
    char32_t minimum = 0;
    // C0 and C1 could only begin overlong forms, and F5 and above only code points beyond
    // 0x10FFFF, so these fall to the last branch, as do stray continuation bytes.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, cp = lead & 0x1F, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, cp = lead & 0x0F, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, cp = lead & 0x07, minimum = 0x10000;
    } else {
        return {Status::Invalid, 0, 1};
    }
    for (std::size_t i = 1; i < length; ++i) {
        // The bytes present are checked before the end is noticed: E2 96 is Incomplete, but E2 41
        // is Invalid.
        if (i >= bytes.size()) return {Status::Incomplete, 0, 0};
        const auto next = static_cast<unsigned char>(bytes[i]);
        // Skips only the bytes before the offending one, which may start a character itself: after
        // E2 41 the next step decodes 41 as "A".
        if ((next & 0xC0) != 0x80) return {Status::Invalid, 0, i};
        cp = (cp << 6) | (next & 0x3F);
    }
    // Catches what the lead byte alone can't: overlong forms (E0 80 80 gives 0, below 0x800),
    // surrogates (ED A0 80 gives 0xD800) and values past the last code point (F4 90 80 80 gives
    // 0x110000).
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {Status::Invalid, 0, length};
    return {Status::Char, cp, length};
}

std::string cp850_to_utf8(std::string_view cp850) {
    std::string out;
    // An estimate only: characters above ASCII take two or three bytes, and the string grows if
    // there are many.
    out.reserve(cp850.size() + cp850.size() / 4);
    for (char c : cp850) append_utf8(out, cp850_to_unicode(static_cast<std::uint8_t>(c)));
    return out;
}

std::string utf8_to_cp850(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    // Char and Invalid steps have a length of at least 1, so the text shrinks on each pass;
    // Incomplete has length 0 and has to leave the loop.
    while (!utf8.empty()) {
        const Utf8Step step = decode_utf8(utf8);
        if (step.status == Utf8Step::Status::Incomplete) break;  // a character cut off at the end
        if (step.status == Utf8Step::Status::Char) {
            if (const auto byte = unicode_to_cp850(step.code_point)) out += static_cast<char>(*byte);
        }
        utf8.remove_prefix(step.length);
    }
    return out;
}

}  // namespace pm
