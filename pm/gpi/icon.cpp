// Decodes the colour-icon form and draws it with half-block characters.
#include "pm/gpi/icon.h"

#include "pm/core/resources.h"
#include "pm/formats/little_endian.h"
#include "pm/formats/resource_forms.h"

namespace pm::gpi {
namespace {

constexpr std::size_t kMaskHeader = 0;
constexpr std::size_t kImagePalette = 58;
constexpr std::size_t kIconSize = 874;
constexpr std::uint8_t kUpperHalfBlock = 0xDF;  // code page 850

bool header_is(std::span<const std::uint8_t> b, std::size_t at, int cx, int cy, int bits) {
    return le16(b, at) == kIconTag && le16(b, at + 14) == 12 && le16(b, at + 18) == cx &&
           le16(b, at + 20) == cy && le16(b, at + 22) == 1 && le16(b, at + 24) == bits;
}

// The VGA colour nearest to an RGB value.
display::Color nearest_color(int r, int g, int b) {
    static constexpr std::array<std::array<int, 3>, 16> kVga{{{0, 0, 0},
                                                              {0, 0, 170},
                                                              {0, 170, 0},
                                                              {0, 170, 170},
                                                              {170, 0, 0},
                                                              {170, 0, 170},
                                                              {170, 85, 0},
                                                              {170, 170, 170},
                                                              {85, 85, 85},
                                                              {85, 85, 255},
                                                              {85, 255, 85},
                                                              {85, 255, 255},
                                                              {255, 85, 85},
                                                              {255, 85, 255},
                                                              {255, 255, 85},
                                                              {255, 255, 255}}};
    int best = 0;
    int best_distance = 1 << 30;
    for (int i = 0; i < 16; ++i) {
        const int dr = r - kVga[i][0], dg = g - kVga[i][1], db = b - kVga[i][2];
        const int distance = dr * dr + dg * dg + db * db;
        // The strict comparison keeps the lower index on a tie. A squared distance is at most 3 *
        // 255 * 255 = 195075, far below the starting value.
        if (distance < best_distance) best = i, best_distance = distance;
    }
    return static_cast<display::Color>(best);
}

}  // namespace

std::optional<Icon> decode_icon(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kIconSize || !header_is(bytes, kMaskHeader, 32, 64, 1) ||
        !header_is(bytes, kIconImageHeader, 32, 32, 4))
        return std::nullopt;
    std::array<display::Color, 16> palette{};
    for (std::size_t i = 0; i < 16; ++i) {
        const std::size_t at = kImagePalette + 3 * i;  // blue, green, red
        palette[i] = nearest_color(bytes[at + 2], bytes[at + 1], bytes[at]);
    }
    Icon icon;
    for (int y = 0; y < Icon::kSize; ++y) {
        const int stored_row = Icon::kSize - 1 - y;  // rows are stored bottom first
        for (int x = 0; x < Icon::kSize; ++x) {
            const std::uint8_t and_byte =
                bytes[kIconMaskBits + static_cast<std::size_t>((Icon::kSize + stored_row) * 4 + x / 8)];
            if (and_byte & (0x80 >> (x % 8))) continue;  // outside the outline: transparent
            const std::uint8_t pair =
                bytes[kIconImageBits + static_cast<std::size_t>(stored_row * 16 + x / 2)];
            icon.pixels[static_cast<std::size_t>(y * Icon::kSize + x)] =
                palette[(x % 2 == 0) ? pair >> 4 : pair & 0x0F];
        }
    }
    return icon;
}

std::optional<Icon> load_icon(std::uint16_t id) {
    // A missing resource and malformed bytes both give nothing, so a caller cannot tell them
    // apart.
    const auto bytes = find_resource(RT_POINTER, id);
    if (!bytes) return std::nullopt;
    return decode_icon(*bytes);
}

void draw_icon(Painter& painter, const Icon& icon, int col, int row, int cols, int rows,
               display::Color background) {
    if (cols <= 0 || rows <= 0) return;
    // Each cell shows two pixels of the scaled picture, one above the other.
    const auto sample = [&](int cell_x, int half_y) {
        // With 16 columns, cell 5 reads x = 10; with 8 rows, half_y runs from 0 to 15 and reads y
        // from 0 to 30. Both stay below 32 because cell_x < cols and half_y < 2 * rows.
        const int x = cell_x * Icon::kSize / cols;
        const int y = half_y * Icon::kSize / (2 * rows);
        return icon.at(x, y).value_or(background);
    };
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            painter.put(col + c, row + r, kUpperHalfBlock,
                        display::Attr{sample(c, 2 * r), sample(c, 2 * r + 1), 0});
}

}  // namespace pm::gpi
