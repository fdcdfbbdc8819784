// The stored program icon: two colour-icon headers, colour tables, mask and colour bits.
#include <array>

#include "resources/ids.h"
#include "tests/resources/stored_bytes.h"

namespace {

// Follows the stored icon from front to back: two headers, each with its colour table, then the
// mask bits and the colour bits. The first header describes a 1-bit mask of double height, the
// second the 4-bit picture. The tests read fixed offsets that rest on this layout, so a change in
// one part moves those behind it.
struct Header {
    std::size_t at;
    std::uint32_t off_bits;
    std::uint16_t cy, bit_count;
};

std::span<const std::uint8_t> icon() {
    return resource(pm::RT_POINTER, ID_MAINWND);
}

TEST(StoredIcon, HasTwoColourIconHeaders) {
    auto b = icon();
    ASSERT_EQ(b.size(), 874u);
    // The mask's 26-byte header and its two 3-byte colours put the second header at 32. That
    // header and 16 colours end at 106, where the mask bits start; their 64 rows of 4 bytes end at
    // 362.
    const Header headers[] = {{0, 106, 64, 1}, {32, 362, 32, 4}};
    for (const Header& h : headers) {
        SCOPED_TRACE("header at " + std::to_string(h.at));
        EXPECT_EQ(b[h.at], 'C');
        EXPECT_EQ(b[h.at + 1], 'I');
        EXPECT_EQ(u32_at(b, h.at + 2), 26u) << "cbSize";
        EXPECT_EQ(u16_at(b, h.at + 6), 16) << "xHotspot";
        EXPECT_EQ(u16_at(b, h.at + 8), 16) << "yHotspot";
        EXPECT_EQ(u32_at(b, h.at + 10), h.off_bits) << "offBits";
        EXPECT_EQ(u32_at(b, h.at + 14), 12u) << "cbFix";
        EXPECT_EQ(u16_at(b, h.at + 18), 32) << "cx";
        EXPECT_EQ(u16_at(b, h.at + 20), h.cy) << "cy";
        EXPECT_EQ(u16_at(b, h.at + 22), 1) << "cPlanes";
        EXPECT_EQ(u16_at(b, h.at + 24), h.bit_count) << "cBitCount";
    }
}

TEST(StoredIcon, MaskColourTableIsBlackThenWhite) {
    auto b = icon();
    const std::uint8_t expected[] = {0, 0, 0, 0xFF, 0xFF, 0xFF};
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(b[26 + i], expected[i]) << i;
}

TEST(StoredIcon, ColourTableIsBlueGreenRed) {
    // Palette entry 1 of the picture is dark blue (000080), 4 dark red (800000), 14 yellow (ffff00).
    auto b = icon();
    // Entries are three bytes each from 58 on, blue first. Entry 4 lies at 70, and its dark red is
    // stored as 00 00 80.
    auto entry = [&](int i) { return std::array<int, 3>{b[58 + 3 * i], b[59 + 3 * i], b[60 + 3 * i]}; };
    EXPECT_EQ(entry(1), (std::array<int, 3>{0x80, 0, 0}));
    EXPECT_EQ(entry(4), (std::array<int, 3>{0, 0, 0x80}));
    EXPECT_EQ(entry(14), (std::array<int, 3>{0, 0xFF, 0xFF}));
}

TEST(StoredIcon, XorHalfIsZeroAndAndHalfMarksOnlyTheOutside) {
    auto b = icon();
    // The XOR half comes first in the mask: 32 rows of 4 bytes, from 106 up to 234.
    for (std::size_t i = 106; i < 106 + 128; ++i) EXPECT_EQ(b[i], 0) << "XOR byte " << i;
    // The leftmost pixel is the highest bit. For (10, 16) the byte is 234 + 64 + 1 = 299 and the
    // shift is 5.
    auto and_bit = [&](int x, int y) { return (b[106 + 128 + 4 * y + x / 8] >> (7 - x % 8)) & 1; };
    // Two pixels share a byte, the even one in the high half. Pixel (10, 16) is the high half of
    // byte 362 + 256 + 5 = 623.
    auto colour = [&](int x, int y) { return (b[362 + 16 * y + x / 2] >> (x % 2 ? 0 : 4)) & 0xF; };
    int outside = 0, inside = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            if (and_bit(x, y)) {
                ++outside;
                EXPECT_EQ(colour(x, y), 0) << "transparent pixel " << x << "," << y << " has colour 0";
            } else {
                ++inside;
            }
        }
    // Lower bounds leave room for changes to the drawing but reject a mask that is nearly all
    // inside or all outside.
    EXPECT_GT(inside, 400);
    EXPECT_GT(outside, 100);
    // Rows are stored bottom first: the corners are outside, the sheet's middle is inside.
    EXPECT_EQ(and_bit(0, 0), 1);
    EXPECT_EQ(and_bit(31, 31), 1);
    EXPECT_EQ(and_bit(10, 16), 0);
    EXPECT_EQ(colour(10, 16), 15) << "the sheet is white";
}

}  // namespace
