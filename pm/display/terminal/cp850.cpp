// Glyphs of code page 850 bytes as the terminal draws them.
#include "pm/display/terminal/cp850.h"

#include <algorithm>

namespace pm::terminal {
const std::array<Utf8Glyph, 256>& drawn_glyphs() {
    // Built once, on the first call; the returned reference stays valid afterwards.
    static const std::array<Utf8Glyph, 256> table = [] {
        std::array<Utf8Glyph, 256> glyphs{};
        // An int counter, since an 8-bit one would wrap from 255 to 0 and never end the loop.
        for (int byte = 0; byte < 256; ++byte) {
            std::string utf8;
            append_utf8(utf8, cp850_glyph(static_cast<std::uint8_t>(byte)));
            auto& glyph = glyphs[static_cast<std::size_t>(byte)];
            // UTF-8 needs at most four bytes: byte 0x01 becomes U+263A, stored as three.
            std::copy(utf8.begin(), utf8.end(), glyph.bytes.begin());
            glyph.size = static_cast<std::uint8_t>(utf8.size());
        }
        return glyphs;
    }();
    return table;
}

}  // namespace pm::terminal
