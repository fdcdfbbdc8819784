// Glyphs of cells: the table of the control bytes, the widths of characters, the stand-in.
#include "pm/display/glyphs.h"

#include <algorithm>
#include <array>

#include "pm/formats/cp850.h"
#include "pm/formats/stand_in.h"

namespace pm::display {
namespace {

// Glyphs of the control bytes 0x00-0x1F.
constexpr std::array<char16_t, 32> kControlGlyphs = {
    0x2400, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  // 0x00: a NUL sign, not a blank
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  // 0x08
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  // 0x10
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,  // 0x18
};
constexpr char32_t kHouseGlyph = 0x2302;  // drawn for 0x7F

struct Range {
    char32_t first;
    char32_t last;
};

// Characters that take no cell of their own or two: combining marks, invisible format
// characters, the wide scripts and symbols, surrogates (the bytes that are not UTF-8), private
// use and what is not a character. Sorted.
constexpr std::array<Range, 47> kNotSingle = {{
    {0x0080, 0x009F}, {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05C7}, {0x0610, 0x061A},
    {0x064B, 0x065F}, {0x0670, 0x0670}, {0x06D6, 0x06ED}, {0x0900, 0x0903}, {0x093A, 0x094F},
    {0x0E31, 0x0E31}, {0x0E34, 0x0E3A}, {0x0E47, 0x0E4E}, {0x1100, 0x115F}, {0x1AB0, 0x1AFF},
    {0x1DC0, 0x1DFF}, {0x200B, 0x200F}, {0x2028, 0x202E}, {0x2060, 0x206F}, {0x20D0, 0x20FF},
    {0x231A, 0x231B}, {0x23E9, 0x23EC}, {0x23F0, 0x23F3}, {0x25FD, 0x25FE}, {0x2614, 0x2615},
    {0x2648, 0x2653}, {0x26A1, 0x26A1}, {0x26BD, 0x26BE}, {0x26C4, 0x26C5}, {0x2705, 0x2705},
    {0x270A, 0x270B}, {0x2728, 0x2728}, {0x274C, 0x274C}, {0x2753, 0x2757}, {0x2B1B, 0x2B1C},
    {0x2E80, 0x303E}, {0x3041, 0xA4CF}, {0xA960, 0xA97F}, {0xAC00, 0xD7A3}, {0xD800, 0xF8FF},
    {0xF900, 0xFAFF}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE6F}, {0xFEFF, 0xFEFF}, {0xFF00, 0xFF60},
    {0xFFE0, 0xFFFC}, {0xFFFE, 0xFFFF},
}};

}  // namespace

char32_t cp850_glyph(std::uint8_t byte) {
    if (byte < 0x20) return kControlGlyphs[byte];
    if (byte == 0x7F) return kHouseGlyph;
    return cp850_to_unicode(byte);
}

Cell cp850_cell(std::uint8_t byte, Attr attr) {
    return Cell{cp850_to_unicode(byte), attr};
}

char32_t drawn_char(char32_t ch) {
    return ch < 0x20 || ch == 0x7F ? cp850_glyph(static_cast<std::uint8_t>(ch)) : ch;
}

bool is_single_cell(char32_t ch) {
    if (ch < 0x80) return true;
    if (ch >= 0x10000) return false;  // the planes above are emoji, wide scripts and private use
    const auto after = std::upper_bound(kNotSingle.begin(), kNotSingle.end(), ch,
                                        [](char32_t c, const Range& r) { return c < r.first; });
    return after == kNotSingle.begin() || std::prev(after)->last < ch;
}

Attr stand_in_look(Attr attr) {
    attr.fg = attr.bg == Color::Magenta ? Color::White : Color::Magenta;
    return attr;
}

std::string program_text_to_utf8_drawn(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    while (!text.empty()) {
        const ProgramChar next = program_char_at(text, StandInUse::Names);
        append_utf8(out, is_single_cell(next.ch) ? drawn_char(next.ch) : kStandInGlyph);
        text.remove_prefix(next.length);
    }
    return out;
}

}  // namespace pm::display
