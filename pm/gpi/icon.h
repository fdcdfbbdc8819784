// The program icon: decoded from its stored colour-icon form and drawn in character cells.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "pm/core/paint.h"
#include "pm/formats/resource_forms.h"

namespace pm::gpi {

// A 32 x 32 picture; a pixel without a colour is transparent. Row 0 is the top row.
struct Icon {
    static constexpr int kSize = kIconPixels;
    std::array<std::optional<display::Color>, kSize * kSize> pixels{};
    std::optional<display::Color> at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y * kSize + x)];
    }
};

// Decodes the stored form (1-bit 32 x 64 mask, 4-bit 32 x 32 image, rows bottom first); nothing
// when the bytes are not such an icon.
std::optional<Icon> decode_icon(std::span<const std::uint8_t> bytes);

// The icon stored under a resource id of the executable.
std::optional<Icon> load_icon(std::uint16_t id);

// Draws the icon scaled into cols x rows cells at (col, row) of the painter's window, two
// pixels a cell (upper-half blocks); transparent pixels show the background colour.
void draw_icon(Painter& painter, const Icon& icon, int col, int row, int cols, int rows,
               display::Color background);

}  // namespace pm::gpi
