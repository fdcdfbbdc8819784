// Screen searches: texts within a row and texts wrapped onto several rows.
#include "tests/support/screen.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "pm/display/glyphs.h"
#include "tests/support/display_printers.h"

using pm::display::Attr;
using pm::display::Cell;
using pm::display::MemoryTerminal;
using test_support::Position;
using test_support::Screen;

namespace {

// A flushed terminal showing these rows.
MemoryTerminal showing(const std::vector<std::string>& rows) {
    // One terminal row for each string. Rows shorter than 40 columns keep their blanks on the
    // right.
    MemoryTerminal terminal(40, static_cast<int>(rows.size()));
    for (int row = 0; row < static_cast<int>(rows.size()); ++row)
        for (int col = 0; col < static_cast<int>(rows[static_cast<std::size_t>(row)].size()); ++col)
            terminal.grid().set(col, row,
                                pm::display::cp850_cell(static_cast<std::uint8_t>(
                                    rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)])));
    // Screen reads what was flushed, so without this the searches would see no text.
    terminal.flush();
    return terminal;
}

// The message is broken over rows 2 and 3 with frame characters and blanks around it, so a wrapped
// search has to get past the border to join the two parts.
const std::vector<std::string> kBox = {
    "Datei Bearbeiten Suchen",     "  +--- Fehler -----------+", "  | Die Datei brief.txt  |",
    "  |  ist schreibgeschützt |", "  |   [ OK ]             |",
};

struct WrappedCase {
    const char* name;
    const char* text;
    // Column first, then row: "Die" starts at column 4 of row 2. An empty value means that the
    // text must not be found.
    std::optional<Position> at;
    // Compared only when a match is expected; the 0 in the other cases has no meaning.
    int last_row;
    friend void PrintTo(const WrappedCase& c, std::ostream* os) { *os << c.name; }
};

class ScreenFindWrapped : public testing::TestWithParam<WrappedCase> {};

TEST_P(ScreenFindWrapped, FindsTheTextAcrossRows) {
    const MemoryTerminal terminal = showing(kBox);
    // No row has this number, so a match that fails to report its last row is noticed.
    int last_row = -1;
    EXPECT_EQ(Screen(terminal).find_wrapped(GetParam().text, &last_row), GetParam().at);
    if (GetParam().at) {
        EXPECT_EQ(last_row, GetParam().last_row);
    }
}

// A blank in the text may stand for the break between rows, and several blanks there count like
// one: "brief.txt   ist" begins at column 14 of row 2 and ends on row 3. A blank that splits a
// word on the screen does not match.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenFindWrapped,
    testing::Values(WrappedCase{"one_row", "Die Datei brief.txt", Position{4, 2}, 2},
                    WrappedCase{"two_rows", "Die Datei brief.txt ist schreibgeschützt", Position{4, 2}, 3},
                    WrappedCase{"line_feed_breaks", "Die Datei brief.txt\nist schreibgeschützt",
                                Position{4, 2}, 3},
                    WrappedCase{"many_blanks_at_the_break", "brief.txt   ist", Position{14, 2}, 3},
                    WrappedCase{"break_inside_a_word_is_no_match",
                                "Die Datei brief.txt ist schreib geschützt", std::nullopt, 0},
                    WrappedCase{"rows_out_of_order", "ist schreibgeschützt Die Datei", std::nullopt, 0},
                    WrappedCase{"missing", "Die Datei morgen.txt", std::nullopt, 0}),
    [](const auto& info) { return info.param.name; });

}  // namespace

TEST(Screen, FindGivesTheFirstPlaceFromTheTop) {
    const MemoryTerminal terminal = showing(kBox);
    const Screen screen(terminal);
    EXPECT_EQ(screen.find("Datei"), (Position{0, 0}));
    // Starting at row 1 leaves out the menu line, so the next hit is the one inside the box, at
    // column 8 of row 2.
    EXPECT_EQ(screen.find("Datei", 1), (Position{8, 2}));
    EXPECT_TRUE(screen.contains("[ OK ]"));
    EXPECT_FALSE(screen.contains("Abbruch"));
}

TEST(Screen, DumpNumbersRowsAndShowsUtf8) {
    // 0x81 is u-umlaut in code page 850, a single byte on the screen that becomes the two bytes C3
    // BC in the dump.
    const MemoryTerminal terminal = showing({"gr\x81n", "\x01"});
    const std::string dump = Screen(terminal).dump();
    EXPECT_NE(dump.find("  0 |gr\xC3\xBCn"), std::string::npos);   // UTF-8
    EXPECT_NE(dump.find("  1 |\xE2\x98\xBA"), std::string::npos);  // a control byte as its glyph
}
