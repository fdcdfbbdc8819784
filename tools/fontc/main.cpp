// The font compiler: the 8 x 16 glyph of every code page 850 byte, as the displays draw it,
// taken from a hex font and a table of our own glyphs, into a compiled table.
//   fontc FONT.hex OWN.hex -o font_table.cpp
// It fails when a glyph is missing from both or is not 8 pixels wide.
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

#include "pm/display/desktop/font.h"
#include "pm/display/glyphs.h"
#include "tools/common/compiler_main.h"
#include "tools/common/diagnostics.h"
#include "tools/common/output_file.h"
#include "tools/fontc/hex_font.h"

namespace {

using pm::desktop::kGlyphHeight;
using pm::desktop::kGlyphWidth;

// The hex digits of a glyph: each row of pixels in two.
constexpr std::size_t kNarrowDigits = kGlyphHeight * kGlyphWidth / 4;

std::string hex_code(char32_t code_point) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(code_point));
    return text;
}

std::string compile(const std::filesystem::path& font_path, const std::filesystem::path& own_path) {
    const auto font = fontc::read_hex_font(font_path);
    const auto own = fontc::read_hex_font(own_path);
    std::ostringstream out;
    out << "// The 8 x 16 glyph of every code page 850 byte; made by the font compiler.\n"
        << "#include \"pm/display/desktop/font.h\"\n\n"
        << "namespace pm::desktop {\n\n"
        << "const std::array<Glyph, 256> kFont = {{\n";
    for (int byte = 0; byte < 256; ++byte) {
        const char32_t code_point = pm::display::cp850_glyph(static_cast<std::uint8_t>(byte));
        const bool ours = own.contains(code_point);
        const std::filesystem::path& source = ours ? own_path : font_path;
        const auto& table = ours ? own : font;
        const auto found = table.find(code_point);
        if (found == table.end()) tools::fail({source.string(), 0}, hex_code(code_point) + " is missing");
        if (found->second.size() != kNarrowDigits)
            tools::fail({source.string(), 0},
                        hex_code(code_point) + " is not " + std::to_string(kGlyphWidth) + " pixels wide");
        out << "    {{";
        for (std::size_t row = 0; row < kGlyphHeight; ++row)
            out << (row ? ", " : "") << "0x" << found->second.substr(row * 2, 2);
        out << "}},  // " << hex_code(code_point) << "\n";
    }
    out << "}};\n\n}  // namespace pm::desktop\n";
    return out.str();
}

}  // namespace

int main(int argc, char** argv) {
    const bool understood = argc == 5 && std::string(argv[3]) == "-o";
    return tools::run_compiler("fontc", "fontc FONT.hex OWN.hex -o OUTPUT.cpp", understood,
                               [&] { tools::write_output_file(argv[4], compile(argv[1], argv[2])); });
}
