// Scaling the icon picture into a PNG file.
#include "tools/rc/icon_png.h"

#include "tools/common/png_writer.h"

namespace rc {

// Picture pixels are palette indexes, and each one fills a scale x scale block: at size 64 scale
// is 2, so output pixel (5, 3) reads column 2 of row 1. A size below kIconSize would make scale 0
// and the divisions invalid.
std::vector<std::uint8_t> icon_png(const IconPicture& picture, int size) {
    const int scale = size / kIconSize;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size * size), 0);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const int index =
                picture.pixels[static_cast<std::size_t>(y / scale)][static_cast<std::size_t>(x / scale)];
            // Skipped pixels keep the initial 0, so their alpha is zero as well.
            if (index < 0) continue;  // transparent
            const Rgb rgb = picture.palette[static_cast<std::size_t>(index)];
            pixels[static_cast<std::size_t>(y * size + x)] =
                0xFF000000u | (std::uint32_t{rgb.red} << 16) | (std::uint32_t{rgb.green} << 8) | rgb.blue;
        }
    return tools::png_file(size, size, pixels);
}

}  // namespace rc
