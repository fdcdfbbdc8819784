// The pixels of the cell grid as the desktop window shows them: 8 x 16 pixels a cell, drawn
// from the compiled font in the 16 colours of the palette.
#pragma once

#include <cstdint>
#include <vector>

#include "pm/display/display.h"

namespace pm::desktop {

// The colour of a palette index as 0xAARRGGBB.
std::uint32_t rgb_of(display::Color color);

class CellRaster {
public:
    CellRaster(int cols, int rows) { resize(cols, rows); }
    void resize(int cols, int rows);
    int width() const { return width_; }  // in pixels
    int height() const { return height_; }
    const std::uint32_t* pixels() const { return pixels_.data(); }
    std::uint32_t pixel(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }

    // Draws one cell; `cursor` marks it as the text cursor's cell (a bar under the glyph, or the
    // whole cell reversed in overtype mode).
    void draw_cell(int col, int row, const display::Cell& cell, const display::CursorState* cursor = nullptr);

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace pm::desktop
