// Window pixels and screen cells: where a window lies, cell centres, points and rectangles.
#include <gtest/gtest.h>

#include "pm/core/paint.h"
#include "tests/core/core_fixture.h"

using namespace core_test;

namespace {

// Checks the conversion between window pixels, which count upwards from the bottom left, and
// screen cells, whose rows count downwards from the top. A cell is 8 by 16 pixels and the desktop
// 80 by 25 cells. Windows cover cells by their centres, while rectangles inside a window take in
// each cell they touch.
class Coordinates : public CoreTest {};

struct PlaceCase {
    const char* name;
    LONG x, y, cx, cy;
    pm::CellRect cells;
    // Lets GoogleTest print a failing case by its name instead of its bytes.
    friend void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }
};

class Placement : public CoreTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(Placement, WindowCoversTheCellsWhoseCentresItHolds) {
    const PlaceCase& c = GetParam();
    HWND w = make(HWND_DESKTOP, c.x, c.y, c.cx, c.cy);
    const pm::CellRect got = pm::screen_cells(w);
    // For an empty result the position is not compared, only the emptiness.
    if (c.cells.empty()) {
        EXPECT_TRUE(got.empty());
        return;
    }
    EXPECT_EQ(got.col, c.cells.col);
    EXPECT_EQ(got.row, c.cells.row);
    EXPECT_EQ(got.cols, c.cells.cols);
    EXPECT_EQ(got.rows, c.cells.rows);
}

// In "HalfCellsRoundToCentres" x runs from 4 to 12, which holds the centre at 4 but not the one at
// 12. Vertically the upper edge counts: measured from the top, 376 to 392 holds the centre of row
// 23 at 376, not that of row 24 at 392.
INSTANTIATE_TEST_SUITE_P(Windows, Placement,
                         ::testing::Values(PlaceCase{"WholeDesktop", 0, 0, 640, 400, {0, 0, 80, 25}},
                                           PlaceCase{"BottomLeftCell", 0, 0, 8, 16, {0, 24, 1, 1}},
                                           PlaceCase{"Aligned", 16, 32, 80, 48, {2, 20, 10, 3}},
                                           PlaceCase{"HalfCellsRoundToCentres", 4, 8, 8, 16, {0, 23, 1, 1}},
                                           PlaceCase{"TooSmallForACentre", 1, 1, 2, 2, {}},
                                           PlaceCase{"PartlyOffScreen", -16, 384, 32, 32, {-2, -1, 4, 2}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Coordinates, CellCentresAndBackForAChild) {
    HWND parent = make(HWND_DESKTOP, 16, 32, 320, 160);
    // This covers columns 3 to 12 and rows 18 to 21, so the loops reach its corners.
    HWND child = make(parent, 8, 16, 80, 64);  // desktop pixels 24.., 48..
    for (int col : {3, 5, 12})
        for (int row : {18, 20, 21}) {
            const POINTL pt = pm::cell_to_window_point(child, col, row);
            int c = -1, r = -1;
            pm::window_point_to_cell(child, pt, c, r);
            EXPECT_EQ(c, col);
            EXPECT_EQ(r, row);
        }
    // The cell's centre is at desktop pixel 28, 56; less the child's origin 24, 48 that gives 4,
    // 8.
    const POINTL pt = pm::cell_to_window_point(child, 3, 21);  // the child's bottom-left cell
    EXPECT_EQ(pt.x, 4);
    EXPECT_EQ(pt.y, 8);
}

TEST_F(Coordinates, TheTopPixelRowOfAWindowIsInItsFirstCellRow) {
    HWND w = make(HWND_DESKTOP, 0, 0, 640, 384);  // rows 1-24
    int col, row;
    // Row 1 holds the pixels 368 to 383, so 368 is its lowest and 367 already belongs to row 2.
    pm::window_point_to_cell(w, POINTL{0, 384 - 16}, col, row);  // one cell row below the top edge
    EXPECT_EQ(row, 1);
    pm::window_point_to_cell(w, POINTL{0, 384 - 17}, col, row);
    EXPECT_EQ(row, 2);
}

struct RectCase {
    const char* name;
    RECTL rect;
    pm::CellRect cells;  // in the window's own cells
    friend void PrintTo(const RectCase& c, std::ostream* os) { *os << c.name; }
};

class Rectangles : public CoreTest, public ::testing::WithParamInterface<RectCase> {};

TEST_P(Rectangles, PartlyCoveredCellsCount) {
    const RectCase& c = GetParam();
    HWND w = make(HWND_DESKTOP, 16, 32, 160, 96);  // 20 x 6 cells
    const pm::CellRect got = pm::window_rect_to_cells(w, c.rect);
    EXPECT_EQ(got.col, c.cells.col);
    EXPECT_EQ(got.row, c.cells.row);
    EXPECT_EQ(got.cols, c.cells.cols);
    EXPECT_EQ(got.rows, c.cells.rows);
}

// Right and top edges are exclusive: 160 adds no 21st column. "OnePixel" at 9, 1 lies in column 1
// and, near the bottom, in row 5. "Empty" has equal left and right edges.
INSTANTIATE_TEST_SUITE_P(Window, Rectangles,
                         ::testing::Values(RectCase{"Whole", {0, 0, 160, 96}, {0, 0, 20, 6}},
                                           RectCase{"TopBand", {0, 80, 160, 96}, {0, 0, 20, 1}},
                                           RectCase{"OnePixel", {9, 1, 10, 2}, {1, 5, 1, 1}},
                                           RectCase{"Empty", {5, 5, 5, 9}, {0, 0, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
