// Bitmap fonts in the hex form: one glyph a line, "code point:rows as hex digits".
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace fontc {

// The glyphs of a hex font file by code point, each as its hex digits (32 for an 8-pixel-wide
// glyph of 16 rows, 64 for a 16-pixel-wide one). Lines starting with '#' and empty lines are
// skipped; any other line that is not a glyph fails naming the file and line.
std::map<char32_t, std::string> read_hex_font(const std::filesystem::path& path);

}  // namespace fontc
