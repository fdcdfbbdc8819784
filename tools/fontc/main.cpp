// The font compiler: the 8 x 16 glyph of every code page 850 byte, as the displays draw it, and
// the narrow glyphs of the further blocks a text is written with, taken from a hex font and a
// table of our own glyphs, into a compiled table.
//   fontc FONT.hex OWN.hex -o font_table.cpp
// It fails when a code page 850 glyph is missing from both or is not 8 pixels wide.
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

#include "pm/display/desktop/font.h"
#include "pm/display/glyphs.h"
#include "pm/formats/cp850.h"
#include "tools/common/compiler_main.h"
#include "tools/common/diagnostics.h"
#include "tools/common/output_file.h"
#include "tools/fontc/hex_font.h"

namespace {

using pm::desktop::kGlyphHeight;
using pm::desktop::kGlyphWidth;

// The hex digits of a glyph: each row of pixels in two.
constexpr std::size_t kNarrowDigits = kGlyphHeight * kGlyphWidth / 4;

// The blocks beyond code page 850 whose narrow glyphs the table holds: the Latin, Greek and
// Cyrillic letters of European names, punctuation, currency, letterlike signs, number forms,
// arrows, mathematical operators, boxes, blocks, shapes, common symbols, the Latin ligatures and
// the replacement character, which draws what the table lacks.
struct Block {
    char32_t first;
    char32_t last;
};
constexpr Block kFurtherBlocks[] = {
    {0x0100, 0x02FF}, {0x0370, 0x03FF}, {0x0400, 0x052F}, {0x1E00, 0x1EFF}, {0x2000, 0x20CF},
    {0x2100, 0x21FF}, {0x2200, 0x22FF}, {0x2500, 0x26FF}, {0xFB00, 0xFB06}, {0xFFFD, 0xFFFD},
};

void write_glyph(std::ostringstream& out, const std::string& digits) {
    out << "{{";
    for (std::size_t row = 0; row < kGlyphHeight; ++row)
        out << (row ? ", " : "") << "0x" << digits.substr(row * 2, 2);
    out << "}}";
}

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
        out << "    ";
        write_glyph(out, found->second);
        out << ",  // " << hex_code(code_point) << "\n";
    }
    out << "}};\n\n"
        << "const FurtherGlyph kFurtherGlyphs[] = {\n";
    std::size_t count = 0;
    for (const Block& block : kFurtherBlocks) {
        for (char32_t ch = block.first; ch <= block.last; ++ch) {
            const auto& table = own.contains(ch) ? own : font;
            const auto found = table.find(ch);
            if (found == table.end() || found->second.size() != kNarrowDigits) continue;
            if (!pm::display::is_single_cell(ch) || pm::unicode_to_cp850(ch)) continue;
            out << "    {0x" << std::hex << static_cast<unsigned>(ch) << std::dec << ", ";
            write_glyph(out, found->second);
            out << "},\n";
            ++count;
        }
    }
    out << "};\n"
        << "const std::span<const FurtherGlyph> kFurther(kFurtherGlyphs, " << count << ");\n\n"
        << "}  // namespace pm::desktop\n";
    return out.str();
}

}  // namespace

int main(int argc, char** argv) {
    const bool understood = argc == 5 && std::string(argv[3]) == "-o";
    return tools::run_compiler("fontc", "fontc FONT.hex OWN.hex -o OUTPUT.cpp", understood,
                               [&] { tools::write_output_file(argv[4], compile(argv[1], argv[2])); });
}
