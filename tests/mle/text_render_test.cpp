// Rows of cells for lines of text: tabs, horizontal scrolling, selection and control bytes.
#include "pm/mle/text_render.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/mle/text_buffer_of.h"

namespace pm::mle {
namespace {

const RenderLook kLook{{display::Color::Black, display::Color::White},
                       {display::Color::White, display::Color::Blue}};

struct Row {
    std::string glyphs;
    std::string selected;  // 's' where the cell has the selected look, '.' elsewhere
};

Row render(std::string_view text, std::size_t line, std::size_t first_col, std::size_t width,
           std::size_t sel_min = 0, std::size_t sel_max = 0) {
    std::vector<display::Cell> cells(width);
    render_line(buffer_of(text), line, first_col, 4, sel_min, sel_max, kLook, cells);
    Row row;
    for (const display::Cell& c : cells) {
        row.glyphs += static_cast<char>(c.ch);
        row.selected += c.attr == kLook.selected ? 's' : '.';
    }
    return row;
}

TEST(TextRender, TabsAndBlanksBehindTheLine) {
    EXPECT_EQ(render("a\tb\nzweite", 0, 0, 8).glyphs, "a   b   ");
    EXPECT_EQ(render("a\tb\nzweite", 1, 0, 8).glyphs, "zweite  ");
    EXPECT_EQ(render("a\tb", 5, 0, 4).glyphs, "    ");  // past the last line
}

TEST(TextRender, ScrolledSidewaysIncludingIntoATab) {
    EXPECT_EQ(render("abcdefgh", 0, 3, 4).glyphs, "defg");
    EXPECT_EQ(render("a\tbc", 0, 2, 4).glyphs, "  bc");
    EXPECT_EQ(render("ab", 0, 5, 3).glyphs, "   ");
}

TEST(TextRender, SelectionAndTheSelectedLineBreak) {
    // "abc\ndef": characters 1..4 selected, which includes the line break at 3.
    Row first = render("abc\ndef", 0, 0, 6, 1, 5);
    EXPECT_EQ(first.glyphs, "abc   ");
    EXPECT_EQ(first.selected, ".sss..");
    Row second = render("abc\ndef", 1, 0, 6, 1, 5);
    EXPECT_EQ(second.selected, "s.....");
    // A selected tab is selected over all its cells.
    EXPECT_EQ(render("\tx", 0, 0, 6, 0, 1).selected, "ssss..");
}

TEST(TextRender, ControlBytesAreCellsOfTheirOwn) {
    Row row = render(std::string("\x1b[2J\r\x07", 6), 0, 0, 7);
    EXPECT_EQ(row.glyphs, std::string("\x1b[2J\r\x07 ", 7));
}

}  // namespace
}  // namespace pm::mle
