// The cell grid: changed ranges per row, bounds, resizing and row text.
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "pm/display/display.h"
#include "pm/display/glyphs.h"

using pm::display::Attr;
using pm::display::Cell;
using pm::display::CellGrid;
using pm::display::Color;
using Range = std::optional<std::pair<int, int>>;

namespace {

// A new grid starts with each column marked as changed, so the marks are cleared first. Without
// that, any range a test reads would already span the whole row and prove nothing.
CellGrid clean_grid(int cols = 10, int rows = 3) {
    CellGrid grid(cols, rows);
    grid.clear_changes();
    return grid;
}

// The cast goes through an unsigned byte, so a character above 0x7F stays in 128 to 255 where
// plain char is signed.
Cell letter(char ch) {
    return pm::display::cp850_cell(static_cast<std::uint8_t>(ch));
}

}  // namespace

TEST(CellGrid, NewGridIsBlankAndWhollyChanged) {
    CellGrid grid(4, 2);
    EXPECT_EQ(grid.row_text(0), "    ");
    // Both ends of a range are inclusive: four columns give {0, 3}, not {0, 4}.
    EXPECT_EQ(grid.changed(0), Range(std::pair{0, 3}));
    EXPECT_EQ(grid.changed(1), Range(std::pair{0, 3}));
    EXPECT_TRUE(grid.any_changed());
}

struct SetCase {
    const char* name;
    std::vector<std::pair<int, Cell>> sets;  // column and cell, all on row 1
    // An empty value means that the row must come out with no changed range at all.
    Range expected;
    friend void PrintTo(const SetCase& c, std::ostream* os) { *os << c.name; }
};

class CellGridRowRange : public testing::TestWithParam<SetCase> {};

TEST_P(CellGridRowRange, CoversExactlyTheChangedColumns) {
    CellGrid grid = clean_grid();
    // The cells go in one after the other with no clearing between them, so the range checked
    // below is what all the sets add up to.
    for (const auto& [col, cell] : GetParam().sets) grid.set(col, 1, cell);
    EXPECT_EQ(grid.changed(1), GetParam().expected);
    EXPECT_EQ(grid.changed(0), Range());
    EXPECT_EQ(grid.changed(2), Range());
    EXPECT_EQ(grid.any_changed(), GetParam().expected.has_value());
}

// A row keeps one span, not a list of columns. Setting 5, then 2, then 8 widens it from {5, 5} to
// {2, 5} to {2, 8}, untouched columns between included. Writing Cell{} at column 3 equals the
// blank already there and leaves no range.
INSTANTIATE_TEST_SUITE_P(
    Cases, CellGridRowRange,
    testing::Values(
        SetCase{"one_cell", {{4, letter('x')}}, std::pair{4, 4}},
        SetCase{"widens_both_ways", {{5, letter('a')}, {2, letter('b')}, {8, letter('c')}}, std::pair{2, 8}},
        SetCase{"same_cell_is_no_change", {{3, Cell{}}}, std::nullopt},
        SetCase{"attribute_alone_is_a_change",
                {{6, Cell{' ', Attr{Color::White, Color::Blue}}}},
                std::pair{6, 6}},
        SetCase{"outside_is_ignored", {{-1, letter('x')}, {10, letter('x')}}, std::nullopt},
        SetCase{"first_and_last_column", {{9, letter('z')}, {0, letter('a')}}, std::pair{0, 9}}),
    [](const auto& info) { return info.param.name; });

TEST(CellGrid, RowsOutsideAreIgnored) {
    CellGrid grid = clean_grid();
    // With three rows, -1 and 3 are the nearest rows outside on either side.
    grid.set(0, -1, letter('x'));
    grid.set(0, 3, letter('x'));
    EXPECT_FALSE(grid.any_changed());
    EXPECT_EQ(grid.changed(-1), Range());
    EXPECT_EQ(grid.changed(3), Range());
    EXPECT_EQ(grid.row_text(3), "");
}

TEST(CellGrid, ClearChangesKeepsContents) {
    CellGrid grid = clean_grid();
    grid.set(1, 0, letter('h'));
    grid.set(2, 0, letter('i'));
    grid.clear_changes();
    EXPECT_FALSE(grid.any_changed());
    EXPECT_EQ(grid.row_text(0), " hi       ");
    grid.set(2, 0, letter('i'));  // rewriting what is there changes nothing
    EXPECT_FALSE(grid.any_changed());
}

TEST(CellGrid, RowTextKeepsCodePageBytes) {
    CellGrid grid = clean_grid(4, 1);
    grid.set(0, 0, pm::display::cp850_cell(0x84));  // a-umlaut in code page 850
    grid.set(1, 0, pm::display::cp850_cell(0x1B));  // a control byte, drawn as a glyph
    grid.set(2, 0, pm::display::cp850_cell(0xE1));  // sharp s
    // The text holds the raw bytes, not UTF-8 and not the glyph of the control byte. The blank at
    // the end is the fourth column, which was never set.
    EXPECT_EQ(grid.row_text(0), std::string("\x84\x1B\xE1 "));
}

TEST(CellGrid, ResizeClearsAndMarksEverything) {
    CellGrid grid = clean_grid();
    grid.set(0, 0, letter('x'));
    // The marks are cleared again so that the full ranges seen after the resize can only come from
    // the resize itself.
    grid.clear_changes();
    grid.resize(5, 4);
    EXPECT_EQ(grid.cols(), 5);
    EXPECT_EQ(grid.rows(), 4);
    for (int row = 0; row < 4; ++row) {
        EXPECT_EQ(grid.row_text(row), "     ");
        EXPECT_EQ(grid.changed(row), Range(std::pair{0, 4}));
    }
}

TEST(CellGrid, MarkAllChangedCoversEveryRow) {
    CellGrid grid = clean_grid(3, 2);
    grid.mark_all_changed();
    EXPECT_EQ(grid.changed(0), Range(std::pair{0, 2}));
    EXPECT_EQ(grid.changed(1), Range(std::pair{0, 2}));
}

TEST(CellGrid, EmptyGridHasNothingToChange) {
    CellGrid grid(0, 0);
    grid.set(0, 0, letter('x'));
    grid.mark_all_changed();
    EXPECT_FALSE(grid.any_changed());
    CellGrid no_columns(0, 2);
    // Rows without columns have no last column to name, so even marking everything must leave them
    // without a range.
    no_columns.mark_all_changed();
    EXPECT_FALSE(no_columns.any_changed());
    EXPECT_EQ(no_columns.row_text(1), "");
}
