// Pictures as PNG files: 8-bit RGBA, unfiltered rows, stored (uncompressed) deflate blocks.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tools {

// The file of a width x height picture; pixels are 0xAARRGGBB, rows from the top.
std::vector<std::uint8_t> png_file(int width, int height, std::span<const std::uint32_t> pixels);

}  // namespace tools
