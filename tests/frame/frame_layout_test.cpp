// Frame layout arithmetic: parts at 80 x 25, with and without the border, hit tests, dragging.
#include "pm/frame/frame_layout.h"

#include <gtest/gtest.h>

namespace {

using pm::CellRect;
using pm::FrameHit;

// Compares field by field; EXPECT_RECT adds the text from show(), so a failure names the actual
// rectangle.
bool same(const CellRect& a, const CellRect& b) {
    return a.col == b.col && a.row == b.row && a.cols == b.cols && a.rows == b.rows;
}
std::string show(const CellRect& r) {
    return "{" + std::to_string(r.col) + "," + std::to_string(r.row) + "," + std::to_string(r.cols) + "," +
           std::to_string(r.rows) + "}";
}
// The expected rectangle is variadic because the preprocessor splits arguments at commas, braces
// or not: {3, 0, 71, 1} arrives as four pieces and __VA_ARGS__ joins them again. A failing check
// evaluates the first argument a second time for its message.
#define EXPECT_RECT(actual, ...) \
    EXPECT_TRUE(same(actual, CellRect __VA_ARGS__)) << #actual " is " << show(actual)

const pm::FrameParts kStandard = pm::frame_parts_from(FCF_STANDARD);

TEST(FrameLayout, StandardFlagsGiveEveryPart) {
    EXPECT_TRUE(kStandard.title_bar && kStandard.system_menu && kStandard.min_button &&
                kStandard.max_button && kStandard.menu && kStandard.size_border);
    EXPECT_FALSE(kStandard.fixed_border);
    // Flags that are left out must leave their parts out, and a dialog border must set
    // fixed_border without implying a size border.
    const auto bare = pm::frame_parts_from(FCF_TITLEBAR | FCF_SYSMENU);
    EXPECT_FALSE(bare.menu || bare.min_button || bare.max_button || bare.size_border || bare.fixed_border);
    EXPECT_TRUE(pm::frame_parts_from(FCF_TITLEBAR | FCF_DLGBORDER).fixed_border);
}

// The last argument is true as for a maximised frame, yet the fixed border stays. The client loses
// a column on each side, the title row and the bottom row: 30 - 2 = 28 by 8 - 2 = 6. The
// bottom-right corner hits nothing, so it cannot start a drag.
TEST(FrameLayout, DialogBorderIsDrawnButDoesNotSize) {
    const auto l = pm::layout_frame(30, 8, pm::frame_parts_from(FCF_TITLEBAR | FCF_DLGBORDER), true);
    EXPECT_TRUE(l.border);
    EXPECT_FALSE(l.sizing);
    EXPECT_RECT(l.title_bar, {0, 0, 30, 1});
    EXPECT_RECT(l.client, {1, 1, 28, 6});
    EXPECT_EQ(pm::hit_test(l, 30, 8, 29, 7), FrameHit::None);
}

// Without a border the top row is shared out completely: 3 columns of system menu, 71 of title and
// 6 of buttons make 80. The title and menu rows leave 25 - 2 = 23 for the client.
TEST(FrameLayout, MaximisedFrameGivesTheClientAllButTwoRows) {
    const auto l = pm::layout_frame(80, 25, kStandard, true);
    EXPECT_FALSE(l.border || l.sizing);
    EXPECT_RECT(l.system_menu, {0, 0, 3, 1});
    EXPECT_RECT(l.title_bar, {3, 0, 71, 1});
    EXPECT_RECT(l.min_max, {74, 0, 6, 1});
    EXPECT_RECT(l.menu, {0, 1, 80, 1});
    EXPECT_RECT(l.client, {0, 2, 80, 23});
}

// The top row has no side borders, so the title gets 40 - 3 - 6 = 31 columns and the buttons start
// at 34. Below it the border takes a column on each side and the last row, which leaves the client
// 38 columns and 12 - 3 = 9 rows.
TEST(FrameLayout, SmallerFrameHasBorderEdgesAndGrip) {
    const auto l = pm::layout_frame(40, 12, kStandard, false);
    EXPECT_TRUE(l.border && l.sizing);
    EXPECT_RECT(l.title_bar, {3, 0, 31, 1});
    EXPECT_RECT(l.min_max, {34, 0, 6, 1});
    EXPECT_RECT(l.menu, {1, 1, 38, 1});
    EXPECT_RECT(l.client, {1, 2, 38, 9});
}

// The title moves to column 0 when there is no system menu, and the client starts directly below
// it when there is no menu bar.
TEST(FrameLayout, PartsLeftOutTakeNoCells) {
    pm::FrameParts parts;
    parts.title_bar = true;
    const auto l = pm::layout_frame(30, 10, parts, false);
    EXPECT_FALSE(l.border);
    EXPECT_TRUE(l.system_menu.empty() && l.min_max.empty() && l.menu.empty());
    EXPECT_RECT(l.title_bar, {0, 0, 30, 1});
    EXPECT_RECT(l.client, {0, 1, 30, 9});
}

// The system menu and the buttons alone need 3 + 6 = 9 columns, so most of these sizes cannot hold
// all parts. Parts must then shrink to nothing instead of going negative or reaching past the
// frame.
TEST(FrameLayout, TinyFramesGiveNoNegativeSizes) {
    for (int cols = 0; cols < 10; ++cols)
        for (int rows = 0; rows < 5; ++rows) {
            const auto l = pm::layout_frame(cols, rows, kStandard, false);
            for (const CellRect& r : {l.system_menu, l.title_bar, l.min_max, l.menu, l.client}) {
                EXPECT_GE(r.cols, 0);
                EXPECT_GE(r.rows, 0);
                EXPECT_LE(r.col + r.cols, cols);
                EXPECT_LE(r.row + r.rows, rows);
            }
        }
}

// The cells are chosen at the limits: column 39 is the last of 40 and hits the right edge, column
// 40 is outside. In the bottom row the corners win over the edges, and the top row counts as
// title, since it has no sizing edge.
TEST(FrameLayout, HitTestFindsEveryPart) {
    const int cols = 40, rows = 12;
    const auto l = pm::layout_frame(cols, rows, kStandard, false);
    const struct {
        int col, row;
        FrameHit hit;
    } cases[] = {
        {1, 0, FrameHit::SystemMenu},    {20, 0, FrameHit::TitleBar},    {35, 0, FrameHit::MinMax},
        {5, 1, FrameHit::Menu},          {5, 5, FrameHit::Client},       {0, 5, FrameHit::LeftEdge},
        {39, 5, FrameHit::RightEdge},    {10, 11, FrameHit::BottomEdge}, {0, 11, FrameHit::BottomLeft},
        {39, 11, FrameHit::BottomRight}, {40, 5, FrameHit::None},        {-1, 0, FrameHit::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pm::hit_test(l, cols, rows, c.col, c.row), c.hit) << c.col << "," << c.row;
    // The same corner belongs to the client here, because a maximised frame has no border that
    // could be grabbed.
    const auto full = pm::layout_frame(80, 25, kStandard, true);
    EXPECT_EQ(pm::hit_test(full, 80, 25, 79, 24), FrameHit::Client);
}

// Each case starts from the same rectangle, whose right edge is at column 50. Moves are limited so
// that the title can still be grabbed: at least 80 - 74 = 6 columns stay visible on the right, and
// -34 + 40 = 6 on the left. Sizing stays between 16 x 4 and the screen's size. At the left edge
// the column and the width change together, so the smallest width puts the column at 50 - 16 = 34.
// An edge ignores movement along itself, as the 7 rows in the right edge case show.
TEST(FrameLayout, DraggingMovesAndSizes) {
    const CellRect start{10, 5, 40, 12};
    const struct {
        const char* what;
        FrameHit part;
        int dcol, drow;
        CellRect expected;
    } cases[] = {
        {"move", FrameHit::TitleBar, 3, -2, {13, 3, 40, 12}},
        {"move above the screen stops at row 0", FrameHit::TitleBar, 0, -9, {10, 0, 40, 12}},
        {"move off the right keeps six columns", FrameHit::TitleBar, 100, 0, {74, 5, 40, 12}},
        {"move off the left keeps six columns", FrameHit::TitleBar, -100, 0, {-34, 5, 40, 12}},
        {"move below the screen keeps the title row", FrameHit::TitleBar, 0, 100, {10, 24, 40, 12}},
        {"right edge", FrameHit::RightEdge, 5, 7, {10, 5, 45, 12}},
        {"bottom edge", FrameHit::BottomEdge, 5, 3, {10, 5, 40, 15}},
        {"bottom right", FrameHit::BottomRight, -4, -2, {10, 5, 36, 10}},
        {"left edge keeps the right edge", FrameHit::LeftEdge, 4, 0, {14, 5, 36, 12}},
        {"bottom left", FrameHit::BottomLeft, -2, 1, {8, 5, 42, 13}},
        {"not below the smallest size", FrameHit::BottomRight, -100, -100, {10, 5, 16, 4}},
        {"left edge at the smallest size", FrameHit::LeftEdge, 100, 0, {34, 5, 16, 12}},
        {"not larger than the screen", FrameHit::BottomRight, 100, 100, {10, 5, 80, 25}},
        {"client does nothing", FrameHit::Client, 5, 5, {10, 5, 40, 12}},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(same(pm::drag_frame(start, c.part, c.dcol, c.drow, 80, 25), c.expected))
            << c.what << ": " << show(pm::drag_frame(start, c.part, c.dcol, c.drow, 80, 25));
}

// A frame that fits is shifted and keeps its size: 50 + 40 passes column 80, so the column becomes
// 40, and 20 + 12 passes row 25, so the row becomes 13. A frame larger than the screen is cut to
// it.
TEST(FrameLayout, ScreenChangesKeepFramesOnScreen) {
    EXPECT_RECT(pm::keep_on_screen({50, 20, 40, 12}, 80, 25), {40, 13, 40, 12});
    EXPECT_RECT(pm::keep_on_screen({0, 0, 80, 25}, 60, 20), {0, 0, 60, 20});
    EXPECT_RECT(pm::keep_on_screen({-10, 3, 20, 5}, 80, 25), {0, 3, 20, 5});
    EXPECT_RECT(pm::keep_on_screen({0, 0, 20, 5}, 10, 3), {0, 0, 10, 3});
}

// The icon's top row is 25 - 5 = 20. A screen smaller than the icon cuts it and puts it at row 0,
// not at a negative one.
TEST(FrameLayout, IconSitsAtTheBottomLeft) {
    EXPECT_RECT(pm::icon_place(80, 25), {0, 20, pm::kIconCols, pm::kIconRows});
    EXPECT_RECT(pm::icon_place(8, 2), {0, 0, 8, 2});
}

}  // namespace
