// The cell scroll bar: thumb size and place, what each cell does, dragging the thumb.
#include "pm/controls/scroll_bar.h"

#include <gtest/gtest.h>

#include <string>

namespace pm {
namespace {

// One letter per cell: < and > the arrows, - the track before and after the thumb, # the thumb.
std::string parts(const ScrollBar& bar, int length) {
    std::string s;
    for (int i = 0; i < length; ++i) {
        switch (bar.part_at(i)) {
            case ScrollPart::LineBack:
                s += '<';
                break;
            case ScrollPart::LineForward:
                s += '>';
                break;
            case ScrollPart::Thumb:
                s += '#';
                break;
            case ScrollPart::PageBack:
            case ScrollPart::PageForward:
                s += '-';
                break;
            case ScrollPart::None:
                s += '?';
                break;
        }
    }
    return s;
}

struct BarCase {
    int length;
    ScrollRange range;
    std::string expected;
};

TEST(ScrollBar, ThumbShowsPositionAndPage) {
    const BarCase cases[] = {
        {12, {0, 0, 20}, "<##########>"},     // everything visible
        {12, {0, 10, 10}, "<#####----->"},    // half visible, at the top
        {12, {10, 10, 10}, "<-----#####>"},   // at the end
        {12, {5, 10, 10}, "<---#####-->"},    // 2.5 free cells before it, rounded
        {12, {0, 1000, 10}, "<#--------->"},  // tiny page: one cell
        {12, {1000, 1000, 10}, "<---------#>"},
        {12, {2000, 1000, 10}, "<---------#>"},  // beyond the end: clamped
        {2, {0, 10, 5}, "<>"},
    };
    for (const BarCase& c : cases) {
        ScrollBar bar(c.length, c.range);
        EXPECT_EQ(parts(bar, c.length), c.expected) << c.range.position << "/" << c.range.range;
    }
}

TEST(ScrollBar, CellsOutsideTheBarAreNothing) {
    ScrollBar bar(5, {0, 10, 5});
    EXPECT_EQ(bar.part_at(-1), ScrollPart::None);
    EXPECT_EQ(bar.part_at(5), ScrollPart::None);
    EXPECT_EQ(bar.part_at(2), ScrollPart::PageForward);
}

TEST(ScrollBar, DraggingTheThumbMapsTrackCellsToPositions) {
    ScrollBar bar(12, {0, 100, 10});  // track 10, thumb 1: 9 free cells
    EXPECT_EQ(bar.position_for_thumb(0), 0);
    EXPECT_EQ(bar.position_for_thumb(9), 100);
    EXPECT_EQ(bar.position_for_thumb(20), 100);
    EXPECT_EQ(bar.position_for_thumb(-3), 0);
    for (int cell = 0; cell <= 9; ++cell) {
        ScrollBar moved(12, {bar.position_for_thumb(cell), 100, 10});
        EXPECT_EQ(moved.thumb_start(), cell) << cell;  // the thumb lands where it was dropped
    }
}

TEST(ScrollBar, GlyphsFollowTheOrientation) {
    ScrollBar bar(4, {0, 0, 1});
    EXPECT_EQ(bar.glyph_at(0, true), 0x1E);
    EXPECT_EQ(bar.glyph_at(3, true), 0x1F);
    EXPECT_EQ(bar.glyph_at(0, false), 0x11);
    EXPECT_EQ(bar.glyph_at(3, false), 0x10);
    EXPECT_EQ(bar.glyph_at(1, false), 0xDB);
}

}  // namespace
}  // namespace pm
