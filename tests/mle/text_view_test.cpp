// Display columns with tab stops, positions under columns, and scrolling the view.
#include "pm/mle/text_view.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "tests/mle/text_buffer_of.h"

namespace pm::mle {
namespace {

TEST(TextView, ColumnsExpandTabsToTheStops) {
    TextBuffer b = buffer_of("a\tb\t\tc\n\tx");
    struct {
        std::size_t pos, col;
    } cases[] = {{0, 0}, {1, 1}, {2, 8}, {3, 9}, {4, 16}, {5, 24}, {6, 25}, {7, 0}, {8, 8}, {9, 9}};
    for (const auto& c : cases) EXPECT_EQ(column_of(b, c.pos, 8), c.col) << "pos " << c.pos;
    EXPECT_EQ(column_of(b, 2, 3), 3u);
    EXPECT_EQ(line_width(b, 0, 8), 25u);
}

TEST(TextView, PositionUnderAColumn) {
    TextBuffer b = buffer_of("a\tb\nxy");
    struct {
        std::size_t line, col, pos;
    } cases[] = {
        {0, 0, 0}, {0, 1, 1}, {0, 4, 1},  // left half of the tab: before it
        {0, 5, 2}, {0, 7, 2},             // right half: after it
        {0, 8, 2}, {0, 9, 3}, {0, 50, 3}, {1, 0, 4}, {1, 1, 5}, {1, 9, 6},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pos_at_column(b, c.line, c.col, 8), c.pos) << c.line << "/" << c.col;
}

// Where an 80 x 20 view stands after it followed the cursor to each place in turn.
struct FollowStep {
    std::size_t line, col;
    std::size_t first_line, first_col;
};

void expect_follow(std::initializer_list<FollowStep> steps) {
    TextView v;
    v.set_size(80, 20);
    for (const FollowStep& s : steps) {
        v.follow(s.line, s.col);
        EXPECT_EQ(v.first_line(), s.first_line) << "to " << s.line << "/" << s.col;
        EXPECT_EQ(v.first_col(), s.first_col) << "to " << s.line << "/" << s.col;
    }
}

TEST(TextView, FollowScrollsAsLittleAsNeededDownAndUp) {
    expect_follow({{19, 0, 0, 0}, {20, 0, 1, 0}, {100, 0, 81, 0}, {50, 0, 50, 0}});
}

TEST(TextView, FollowJumpsSidewaysByAQuarter) {
    expect_follow({
        {0, 79, 0, 0},
        {0, 80, 0, 21},  // the right edge moves to column 80 + 20
        {0, 100, 0, 21},
        {0, 20, 0, 0},  // back left of the view: it stands a quarter before the cursor
        {0, 200, 0, 141},
        {0, 130, 0, 110},
    });
}

TEST(TextView, ScrollingStopsAtTheLastPageUnlessAlreadyBeyond) {
    TextView v;
    v.set_size(80, 10);
    v.scroll_lines(5, 30);
    EXPECT_EQ(v.first_line(), 5u);
    v.scroll_lines(100, 30);
    EXPECT_EQ(v.first_line(), 20u);
    v.scroll_lines(-100, 30);
    EXPECT_EQ(v.first_line(), 0u);
    v.scroll_to(28, 0);  // a line put at the top stays there
    v.scroll_lines(3, 30);
    EXPECT_EQ(v.first_line(), 28u);
    v.scroll_lines(-3, 30);
    EXPECT_EQ(v.first_line(), 25u);
    v.scroll_lines(4, 5);  // everything fits: no scrolling
    EXPECT_EQ(v.first_line(), 25u);
}

TEST(TextView, GrowingTallerScrollsUpToShowHiddenLines) {
    struct {
        std::size_t rows, first_line;
    } cases[] = {{5, 95}, {6, 94}, {50, 50}, {200, 0}};
    for (const auto& c : cases) {
        TextView v;
        v.set_size(10, 5);
        v.scroll_to(95, 0);  // the last page of 100 lines
        v.resize(10, c.rows, 100);
        EXPECT_EQ(v.first_line(), c.first_line) << c.rows << " rows";
    }
}

TEST(TextView, FillingTheWidthScrollsBackOverFreeRoomOrToTheLineStarts) {
    struct {
        std::size_t cursor_col, content_cols, first_col;
    } cases[] = {
        {80, 81, 1},     // the cursor just past the right edge
        {80, 90, 10},    // the lines in view reach further
        {100, 200, 15},  // nothing free
        {79, 200, 0},    // the cursor fits without scrolling
    };
    for (const auto& c : cases) {
        TextView v;
        v.set_size(80, 5);
        v.scroll_to(0, 15);
        v.fill_width(c.cursor_col, c.content_cols);
        EXPECT_EQ(v.first_col(), c.first_col) << c.cursor_col << " / " << c.content_cols;
    }
}

TEST(TextView, ShrinkingKeepsTheScrollPosition) {
    TextView v;
    v.set_size(80, 20);
    v.scroll_to(90, 30);
    v.resize(40, 10, 100);
    EXPECT_EQ(v.first_col(), 30u);
    EXPECT_EQ(v.first_line(), 90u);
}

}  // namespace
}  // namespace pm::mle
