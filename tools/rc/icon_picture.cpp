// Reads the icon's source picture.
#include "tools/rc/icon_picture.h"

#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "tools/rc/defines.h"

namespace rc {

namespace {

using Legend = std::map<char, int>;  // character -> colour index, -1 transparent
using Pixels = decltype(IconPicture::pixels);

// The lines up to "picture": the sixteen palette entries and the legend's characters.
Legend read_palette(std::istream& in, Location& where, std::array<Rgb, 16>& palette) {
    Legend legend;
    // The palette starts out all zero, which is also a valid colour, so the entries seen are
    // tracked apart.
    std::array<bool, 16> defined{};
    std::string line;
    while (std::getline(in, line)) {
        ++where.line;
        std::istringstream words(line);
        std::string keyword;
        // Reading the keyword fails on a blank line, which skips it before keyword[0] is looked
        // at.
        if (!(words >> keyword) || keyword[0] == '#') continue;
        if (keyword == "picture") {
            // The palette is checked only on reaching this keyword. A file that ends without it
            // leaves the loop normally, and read_pixels then fails because it finds no rows.
            for (int i = 0; i < 16; ++i)
                if (!defined[i]) fail(where, "palette entry " + std::to_string(i) + " is missing");
            break;
        }
        std::string index_text, character, rgb;
        if (keyword == "colour" && words >> index_text >> character >> rgb) {
            auto index = parse_integer_literal(index_text);
            auto value = parse_integer_literal("0x" + rgb);
            if (!index || *index < 0 || *index > 15 || defined[*index])
                fail(where, "bad or repeated palette index");
            if (character.size() != 1 || legend.count(character[0]))
                fail(where, "bad or repeated legend character");
            if (rgb.size() != 6 || !value) fail(where, "a colour is six hex digits rrggbb");
            defined[*index] = true;
            legend[character[0]] = static_cast<int>(*index);
            // The casts keep the low byte of each shift: ff8000 gives ff, then ff80 cut to 80,
            // then 00.
            palette[*index] = Rgb{static_cast<std::uint8_t>(*value >> 16),
                                  static_cast<std::uint8_t>(*value >> 8), static_cast<std::uint8_t>(*value)};
        } else if (keyword == "transparent" && words >> character) {
            if (character.size() != 1 || legend.count(character[0]))
                fail(where, "bad or repeated legend character");
            // Shares the legend with the colours, so one character cannot mean both a colour and
            // transparent.
            legend[character[0]] = -1;
        } else {
            fail(where, "expected colour, transparent or picture");
        }
    }
    return legend;
}

// The picture's 32 rows of 32 legend characters; only blank lines may follow them.
void read_pixels(std::istream& in, Location& where, const Legend& legend, Pixels& pixels) {
    std::string line;
    int row = 0;
    while (std::getline(in, line)) {
        ++where.line;
        // Tested before anything is stored, so row stays below kIconSize wherever it indexes
        // pixels.
        if (row == kIconSize) {
            if (line.find_first_not_of(" \t\r") != std::string::npos)
                fail(where, "more than 32 picture rows");
            continue;
        }
        // Nothing is trimmed or skipped among the rows: a blank line has length 0 and fails, and a
        // trailing space counts towards the length.
        if (line.size() != kIconSize)
            fail(where, "a picture row has 32 characters, this one " + std::to_string(line.size()));
        for (int col = 0; col < kIconSize; ++col) {
            auto it = legend.find(line[col]);
            if (it == legend.end())
                fail(where, std::string("character '") + line[col] + "' is not in the legend");
            pixels[row][col] = it->second;
        }
        ++row;
    }
    if (row != kIconSize) fail(where, "the picture needs 32 rows, it has " + std::to_string(row));
}

}  // namespace

IconPicture read_icon_picture(const std::filesystem::path& path, const Location& used_at) {
    std::ifstream in(path);
    // A picture that cannot be opened is reported where it is used; later errors name the
    // picture's own line.
    if (!in) fail(used_at, "cannot read icon picture " + path.string());
    IconPicture picture;
    Location where{path.string(), 0};
    // Order matters: read_palette stops just after the "picture" line, and read_pixels goes on
    // from there with the same stream and line count.
    const Legend legend = read_palette(in, where, picture.palette);
    read_pixels(in, where, legend, picture.pixels);
    return picture;
}

}  // namespace rc
