// The compiled font and the drawing of cells into pixels.
#include <gtest/gtest.h>

#include <algorithm>

#include "pm/display/desktop/cell_raster.h"
#include "pm/display/desktop/font.h"

namespace {

using pm::desktop::CellRaster;
using pm::desktop::Glyph;
using pm::desktop::kFont;
using pm::desktop::rgb_of;
using pm::display::Attr;
using pm::display::Cell;
using pm::display::Color;
using pm::display::CursorState;

constexpr Glyph kFull = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                         0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
constexpr Glyph kUpperHalf = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr Glyph kLowerHalf = {0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
constexpr Glyph kEmpty = {};

TEST(DesktopFont, BlocksFillTheirCellExactly) {
    EXPECT_EQ(kFont[0xDB], kFull);       // full block
    EXPECT_EQ(kFont[0xDF], kUpperHalf);  // upper half
    EXPECT_EQ(kFont[0xDC], kLowerHalf);  // lower half
    EXPECT_EQ(kFont[' '], kEmpty);
}

TEST(DesktopFont, EveryOtherCharacterHasPixelsAndNoTwoLettersLookAlike) {
    for (int byte = 0; byte < 256; ++byte) {
        if (byte == ' ' || byte == 0xFF) continue;  // the blank and the no-break space
        EXPECT_NE(kFont[static_cast<std::size_t>(byte)], kEmpty) << "byte " << byte;
    }
    EXPECT_NE(kFont['A'], kFont[0x8E]);  // Ä
    EXPECT_NE(kFont['o'], kFont[0x94]);  // ö
    EXPECT_NE(kFont[0xE1], kFont['B']);  // ß
}

TEST(DesktopFont, TheGlyphsOfOurOwnStandForTheNarrowlessCharacters) {
    EXPECT_EQ(kFont[0xF0], kFont['-']);  // the soft hyphen looks like the hyphen
    EXPECT_NE(kFont[0x00], kEmpty);      // the NUL sign is visible, not a blank
    EXPECT_NE(kFont[0x00], kFont[' ']);
}

struct Raster {
    CellRaster raster{4, 2};
    // The glyph's bits read back from the pixels of a cell, and the colours used.
    Glyph bits_at(int col, int row, std::uint32_t fg) const {
        Glyph bits{};
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 8; ++x)
                if (raster.pixel(col * 8 + x, row * 16 + y) == fg)
                    bits[static_cast<std::size_t>(y)] |= 0x80 >> x;
        return bits;
    }
};

TEST(CellRaster, DrawsTheGlyphInItsColoursAtItsCell) {
    Raster r;
    const Cell cell{'A', Attr{Color::Yellow, Color::Blue, 0}};
    r.raster.draw_cell(2, 1, cell);
    EXPECT_EQ(r.bits_at(2, 1, rgb_of(Color::Yellow)), kFont['A']);
    Glyph background = kFont['A'];
    for (auto& row : background) row = static_cast<std::uint8_t>(~row);
    EXPECT_EQ(r.bits_at(2, 1, rgb_of(Color::Blue)), background);
    EXPECT_EQ(r.raster.pixel(0, 0), rgb_of(Color::Black));  // other cells untouched
}

TEST(CellRaster, UnderlineCursorAndOvertypeBlock) {
    Raster r;
    const Attr attr{Color::Black, Color::White, pm::display::Underline};
    r.raster.draw_cell(0, 0, Cell{'x', attr});
    EXPECT_EQ(r.bits_at(0, 0, rgb_of(Color::Black))[15], 0xFF);  // the mnemonic's underline

    const CursorState insert{true, 1, 0, false};
    r.raster.draw_cell(1, 0, Cell{' ', Attr{Color::Black, Color::White, 0}}, &insert);
    const Glyph bar = r.bits_at(1, 0, rgb_of(Color::Black));
    EXPECT_EQ(bar[14], 0xFF);
    EXPECT_EQ(bar[15], 0xFF);
    EXPECT_EQ(bar[13], 0x00);

    const CursorState overtype{true, 2, 0, true};
    r.raster.draw_cell(2, 0, Cell{'A', Attr{Color::Black, Color::White, 0}}, &overtype);
    EXPECT_EQ(r.bits_at(2, 0, rgb_of(Color::White)), kFont['A']);  // reversed
}

}  // namespace
