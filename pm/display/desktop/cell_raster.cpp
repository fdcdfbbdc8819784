// Drawing cells into pixels.
#include "pm/display/desktop/cell_raster.h"

#include <array>

#include "pm/display/desktop/font.h"

namespace pm::desktop {
namespace {

// The 16 colours of the VGA palette, in its order.
constexpr std::array<std::uint32_t, 16> kPalette = {
    0xFF000000, 0xFF0000AA, 0xFF00AA00, 0xFF00AAAA, 0xFFAA0000, 0xFFAA00AA, 0xFFAA5500, 0xFFAAAAAA,
    0xFF555555, 0xFF5555FF, 0xFF55FF55, 0xFF55FFFF, 0xFFFF5555, 0xFFFF55FF, 0xFFFFFF55, 0xFFFFFFFF,
};

constexpr int kUnderlineRow = kGlyphHeight - 1;
constexpr int kCursorRows = 2;  // the insert cursor: a bar of the cell's two bottom rows

}  // namespace

std::uint32_t rgb_of(display::Color color) {
    // The mask keeps the index inside the table for a value past White: 17 reads entry 1.
    return kPalette[static_cast<std::size_t>(color) & 15u];
}

void CellRaster::resize(int cols, int rows) {
    width_ = cols * kGlyphWidth;
    height_ = rows * kGlyphHeight;
    // The old picture is lost and the buffer may move, so a pointer taken from pixels() earlier is
    // stale after this.
    pixels_.assign(static_cast<std::size_t>(width_ * height_), rgb_of(display::Color::Black));
}

void CellRaster::draw_cell(int col, int row, const display::Cell& cell, const display::CursorState* cursor) {
    const int x0 = col * kGlyphWidth;
    const int y0 = row * kGlyphHeight;
    // A cell that does not fit whole is skipped: at 640 pixels wide, column 79 ends at 640 and is
    // drawn, column 80 is not.
    if (x0 < 0 || y0 < 0 || x0 + kGlyphWidth > width_ || y0 + kGlyphHeight > height_) return;
    std::uint32_t fg = rgb_of(cell.attr.fg);
    std::uint32_t bg = rgb_of(cell.attr.bg);
    const bool block = cursor && cursor->overtype;
    if (block) std::swap(fg, bg);
    const Glyph& glyph = kFont[cell.ch];
    const bool bold = (cell.attr.flags & display::Bold) != 0;
    const bool underline = (cell.attr.flags & display::Underline) != 0;
    for (int y = 0; y < kGlyphHeight; ++y) {
        unsigned bits = glyph[static_cast<std::size_t>(y)];
        // 0x18 becomes 0x1C; a set rightmost pixel is shifted out, so bold does not spill into the
        // next cell.
        if (bold) bits |= bits >> 1;  // double-struck one pixel to the right
        if (underline && y == kUnderlineRow) bits = 0xFF;
        // Done after the underline, so on an underlined cell row 15 turns to background while row
        // 14 has its glyph pixels reversed.
        if (cursor && !block && y >= kGlyphHeight - kCursorRows) bits = ~bits & 0xFFu;
        std::uint32_t* out = &pixels_[static_cast<std::size_t>((y0 + y) * width_ + x0)];
        for (int x = 0; x < kGlyphWidth; ++x) out[x] = (bits & (0x80u >> x)) ? fg : bg;
    }
}

}  // namespace pm::desktop
