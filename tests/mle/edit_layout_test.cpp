// Where the edit control's border, text area and scroll bars lie.
#include "pm/mle/edit_layout.h"

#include <gtest/gtest.h>

#include "platform/edit_control.h"

namespace pm::mle {
namespace {

// Checks how layout_edit divides a box of cells, given as columns, rows and style bits, into text
// area and scroll bars. expect_rect compares a rectangle field by field, so a failure names the
// number that differs.
void expect_rect(const CellRect& r, int col, int row, int cols, int rows) {
    EXPECT_EQ(r.col, col);
    EXPECT_EQ(r.row, row);
    EXPECT_EQ(r.cols, cols);
    EXPECT_EQ(r.rows, rows);
}

// The bars lie on the border's right column 79 and bottom row 21, so they cost the text nothing
// beyond the border: 80 x 22 leaves 78 x 20.
TEST(EditLayout, BorderWithBothBarsOnTheBox) {
    EditLayout l = layout_edit(80, 22, MLS_BORDER | MLS_VSCROLL | MLS_HSCROLL);
    EXPECT_TRUE(l.border);
    expect_rect(l.text, 1, 1, 78, 20);
    expect_rect(l.vertical_bar, 79, 1, 1, 20);
    expect_rect(l.horizontal_bar, 1, 21, 78, 1);
}

TEST(EditLayout, BarsWithoutBorderTakeTheLastColumnAndRow) {
    EditLayout l = layout_edit(80, 22, MLS_VSCROLL | MLS_HSCROLL);
    EXPECT_FALSE(l.border);
    expect_rect(l.text, 0, 0, 79, 21);
    expect_rect(l.vertical_bar, 79, 0, 1, 21);
    expect_rect(l.horizontal_bar, 0, 21, 79, 1);
}

TEST(EditLayout, PlainAndTooSmall) {
    EditLayout plain = layout_edit(10, 4, 0);
    expect_rect(plain.text, 0, 0, 10, 4);
    EXPECT_TRUE(plain.vertical_bar.empty());
    // Two cells by one have no room for a border. The text keeps one column of the two, and the
    // only row goes to the text, not to a horizontal bar.
    EditLayout tiny = layout_edit(2, 1, MLS_BORDER | MLS_VSCROLL | MLS_HSCROLL);
    EXPECT_FALSE(tiny.border);
    expect_rect(tiny.text, 0, 0, 1, 1);
    EXPECT_TRUE(tiny.horizontal_bar.empty());
    EditLayout none = layout_edit(-5, -1, MLS_BORDER);
    EXPECT_TRUE(none.text.empty());
}

}  // namespace
}  // namespace pm::mle
