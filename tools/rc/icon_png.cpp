// Scaling the icon picture into a PNG file.
#include "tools/rc/icon_png.h"

#include <algorithm>

#include "tools/common/png_writer.h"

namespace rc {

// Builds each output pixel from a square of icon pixels: the opaque ones give the mean colour,
// their share gives the alpha, and the finished grid goes to the PNG writer. The size must be
// above zero, as it is a divisor.
std::vector<std::uint8_t> icon_png(const IconPicture& picture, int size) {
    // For a 32-pixel icon, size 16 gives 2, while size 64 gives 0, raised to 1.
    const int span = std::max(1, kIconSize / size);  // icon pixels under one picture pixel, each way
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size * size), 0);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            std::uint32_t red = 0, green = 0, blue = 0, opaque = 0;
            for (int dy = 0; dy < span; ++dy)
                for (int dx = 0; dx < span; ++dx) {
                    const int index = picture.pixels[static_cast<std::size_t>(y * kIconSize / size + dy)]
                                                    [static_cast<std::size_t>(x * kIconSize / size + dx)];
                    if (index < 0) continue;  // transparent
                    const Rgb rgb = picture.palette[static_cast<std::size_t>(index)];
                    red += rgb.red;
                    green += rgb.green;
                    blue += rgb.blue;
                    ++opaque;
                }
            // Leaves the pixel fully transparent and avoids dividing by zero below.
            if (opaque == 0) continue;
            // Three opaque pixels out of four give 255 * 3 / 4 = 191.
            const std::uint32_t alpha = 255 * opaque / static_cast<std::uint32_t>(span * span);
            pixels[static_cast<std::size_t>(y * size + x)] =
                alpha << 24 | (red / opaque) << 16 | (green / opaque) << 8 | blue / opaque;
        }
    return tools::png_file(size, size, pixels);
}

}  // namespace rc
