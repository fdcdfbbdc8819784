// Reading hex font files.
#include "tools/fontc/hex_font.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include "tools/common/diagnostics.h"

namespace fontc {

// Reads the font line by line into a map ordered by code point, leaving the rows as text. The
// number of digits is not checked here, so a caller that needs one width must test it.
std::map<char32_t, std::string> read_hex_font(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) tools::fail({path.string(), 0}, "cannot read the font");
    std::map<char32_t, std::string> glyphs;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty() || line[0] == '#') continue;
        const std::size_t colon = line.find(':');
        const auto is_hex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
        const std::string code = line.substr(0, colon);
        const std::string rows = colon == std::string::npos ? "" : line.substr(colon + 1);
        // A line without a colon ends up here with empty rows. Six digits are enough for any
        // Unicode code point and keep stoul within range.
        if (code.empty() || code.size() > 6 || !std::all_of(code.begin(), code.end(), is_hex) ||
            rows.empty() || !std::all_of(rows.begin(), rows.end(), is_hex))
            tools::fail({path.string(), number}, "not a glyph line");
        // A later line for the same code point replaces the earlier one.
        glyphs[static_cast<char32_t>(std::stoul(code, nullptr, 16))] = rows;
    }
    return glyphs;
}

}  // namespace fontc
