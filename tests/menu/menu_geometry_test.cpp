// Menu geometry: the editor's bar and pull-downs at 80 x 25, and pull-downs kept on the screen.
#include "pm/menu/menu_geometry.h"

#include <gtest/gtest.h>

namespace {

// Checks the arithmetic that places menus, with no screen involved: the spans of the bar, the size
// of a pull-down, which item a mouse position hits, scrolling, and the final place on the screen.
// Columns and rows count from 0, and -1 stands for no item.
TEST(MenuGeometry, BarItemsStandSideBySideWithPadding) {
    const std::vector<std::string> bar{"~Datei", "~Editieren", "~Hilfe"};
    const auto spans = pm::bar_spans(bar, true);
    ASSERT_EQ(spans.size(), 3u);
    // The tilde takes no column and each title gets a blank on both sides: "Datei" is 5 + 2 = 7
    // columns from 1, "Editieren" 9 + 2 = 11 from 8, "Hilfe" 7 from 19. The bar thus ends before
    // column 26, which hits nothing.
    const int cols[][2] = {{1, 7}, {8, 11}, {19, 7}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(spans[i].col, cols[i][0]);
        EXPECT_EQ(spans[i].cols, cols[i][1]);
    }
    const struct {
        int col, item;
    } hits[] = {{0, -1}, {1, 0}, {7, 0}, {8, 1}, {18, 1}, {19, 2}, {25, 2}, {26, -1}};
    for (const auto& h : hits) EXPECT_EQ(pm::bar_item_at(spans, h.col), h.item) << h.col;
}

TEST(MenuGeometry, TitleButtonsHaveNoPadding) {
    const std::vector<std::string> buttons{"[_]", "[\xDB]"};
    const auto spans = pm::bar_spans(buttons, false);
    EXPECT_EQ(spans[0].col, 0);
    EXPECT_EQ(spans[1].col, 3);
    EXPECT_EQ(spans[1].cols, 3);
}

TEST(MenuGeometry, EditPulldownFitsLabelsAndShortcuts) {
    const std::vector<std::string> items{"~Widerrufen\tAlt+Rücktaste", "", "~Ausschneiden\tUmschalt+Entf",
                                         "~Gehe zu Zeile...\tStrg+G"};
    const auto m = pm::pulldown_metrics(items);
    EXPECT_EQ(m.label_cols, 16);     // "Gehe zu Zeile..."
    EXPECT_EQ(m.shortcut_cols, 13);  // "Alt+Rücktaste", "Umschalt+Entf"
    // Margin, label, gap, shortcut, margin: 36 columns.
    EXPECT_EQ(m.cols, 2 + 16 + 3 + 13 + 2);
    // Four items, the empty separator among them, and two border rows.
    EXPECT_EQ(m.rows, 6);
    // Shortcuts are aligned right: one of 6 columns starts at 36 - 8 = 28 and leaves the margin of
    // 2 free.
    EXPECT_EQ(pm::shortcut_col(m, 6), m.cols - 8);
}

TEST(MenuGeometry, PulldownWithoutShortcutsHasNoGap) {
    const std::vector<std::string> items{"Hilfe~index...", "~Produktinformation..."};
    const auto m = pm::pulldown_metrics(items);
    EXPECT_EQ(m.shortcut_cols, 0);
    EXPECT_EQ(m.cols, 2 + 21 + 2);
}

TEST(MenuGeometry, RowsMapToItems) {
    // Rows 0 and 8 are the borders around seven items, so row 1 is item 0.
    const struct { int row, item; } cases[] = {{0, -1}, {1, 0}, {7, 6}, {8, -1}, {-1, -1}};
    for (const auto& c : cases) EXPECT_EQ(pm::pulldown_item_at(7, c.row), c.item) << c.row;
}

TEST(MenuGeometry, AShortenedPulldownShowsItsItemsFromTheFirstInView) {
    // Three of 12 items are shown from item 4 on: row 1 is item 4, row 3 is item 6, and row 4 is
    // already the lower border.
    const struct { int row, item; } cases[] = {{0, -1}, {1, 4}, {3, 6}, {4, -1}};
    for (const auto& c : cases) EXPECT_EQ(pm::pulldown_item_at(12, c.row, 4, 3), c.item) << c.row;
    EXPECT_EQ(pm::pulldown_item_at(5, 3, 3, 3), -1) << "past the last item";
}

TEST(MenuGeometry, TheHighlightedItemStaysInView) {
    // The view moves only as far as needed: item 10 is just below items 0 to 9, so the first
    // becomes 1. With 10 of 12 shown the first can be at most 2, which is why 9 becomes 2.
    const struct {
        int highlighted, first, first_after;
    } cases[] = {
        {-1, 2, 2}, {0, 0, 0}, {9, 0, 0}, {10, 0, 1}, {11, 0, 2}, {3, 2, 2}, {1, 2, 1}, {5, 9, 2},
    };
    for (const auto& c : cases)  // 12 items, 10 shown
        EXPECT_EQ(pm::first_item_shown(12, c.highlighted, c.first, 10), c.first_after) << c.highlighted;
}

TEST(MenuGeometry, PulldownsStayOnTheScreen) {
    const struct {
        int col, row, cols, rows, screen_cols, screen_rows;
        pm::CellRect expected;
    } cases[] = {
        {8, 2, 37, 14, 80, 25, {8, 2, 37, 14}},
        {60, 2, 37, 14, 80, 25, {43, 2, 37, 14}},
        {8, 2, 37, 14, 30, 10, {0, 0, 30, 10}},  // no larger than the screen: it scrolls
        {8, 20, 10, 8, 80, 25, {8, 17, 10, 8}},
    };
    for (const auto& c : cases) {
        const auto r = pm::pulldown_place(c.col, c.row, c.cols, c.rows, c.screen_cols, c.screen_rows);
        EXPECT_EQ(r.col, c.expected.col);
        EXPECT_EQ(r.row, c.expected.row);
        EXPECT_EQ(r.cols, c.expected.cols);
        EXPECT_EQ(r.rows, c.expected.rows);
    }
}

}  // namespace
