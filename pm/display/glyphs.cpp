// Glyphs of code page 850 bytes: the table of the control bytes, the rest from the code page.
#include "pm/display/glyphs.h"

#include <array>

#include "pm/formats/cp850.h"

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

}  // namespace

char32_t cp850_glyph(std::uint8_t byte) {
    if (byte < 0x20) return kControlGlyphs[byte];
    if (byte == 0x7F) return kHouseGlyph;
    return cp850_to_unicode(byte);
}

std::string cp850_to_utf8_drawn(std::string_view cp850) {
    std::string out;
    out.reserve(cp850.size() + cp850.size() / 4);
    for (char c : cp850) append_utf8(out, cp850_glyph(static_cast<std::uint8_t>(c)));
    return out;
}

}  // namespace pm::display
