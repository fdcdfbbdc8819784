// Output of the terminal display: only changed cells, short cursor moves, attributes only when
// they change, the cursor's place, shape and visibility, nothing at all when idle.
#include "pm/display/terminal/screen_writer.h"

#include <gtest/gtest.h>

#include "pm/display/glyphs.h"
#include "tests/display/terminal_types.h"

namespace {

using namespace pm::display;
using display_tests::profile_of;
using pm::terminal::ScreenWriter;

const std::string kDefaultLook = "\x1b[0;38;5;16;48;5;248m";  // black on light grey

// A grid already shown once, its changes cleared.
struct Shown {
    explicit Shown(int cols, int rows, std::string_view term = "xterm-256color")
        : grid(cols, rows), writer(profile_of(term)) {
        writer.render(grid, cursor, first);
        grid.clear_changes();
    }
    std::string render() {
        std::string out;
        writer.render(grid, cursor, out);
        grid.clear_changes();
        return out;
    }
    CellGrid grid;
    ScreenWriter writer;
    CursorState cursor{};
    std::string first;
};

Cell cell(char ch, Attr attr = {}) {
    return pm::display::cp850_cell(static_cast<std::uint8_t>(ch), attr);
}

TEST(ScreenWriter, FirstRenderDrawsEveryCellRowByRowAndHidesTheCursor) {
    Shown s(4, 2);
    EXPECT_EQ(s.first, "\x1b[1H" + kDefaultLook + "    \x1b[2H    \x1b[?25l");
}

TEST(ScreenWriter, NothingChangedWritesNothing) {
    Shown s(80, 25);
    EXPECT_EQ(s.render(), "");
    s.cursor = {true, 5, 5, false};
    EXPECT_NE(s.render(), "");
    EXPECT_EQ(s.render(), "");  // the same cursor again
}

TEST(ScreenWriter, OneChangedCellIsOneMoveAndOneCharacter) {
    Shown s(10, 3);
    s.grid.set(2, 1, cell('x'));
    EXPECT_EQ(s.render(), "\x1b[2;3Hx");
}

TEST(ScreenWriter, CellSetBackToWhatIsShownIsNotSent) {
    Shown s(10, 3);
    s.grid.set(4, 0, cell('x'));
    s.grid.set(4, 0, cell(' '));
    EXPECT_EQ(s.render(), "");
}

struct MoveCase {
    const char* what;
    std::vector<int> cols;  // cells of row 0 that change, in order
    std::string expected;
};

TEST(ScreenWriter, CursorMovesWithinARow) {
    const MoveCase cases[] = {
        {"neighbours need no move", {3, 4, 5}, "\x1b[1;4Habc"},
        {"a short gap is written again", {1, 3}, "\x1b[1;2Ha b"},
        {"a gap of four is written again", {0, 5}, "\x1b[1Ha    b"},
        {"a longer gap is jumped", {0, 8}, "\x1b[1Ha\x1b[7Cb"},
        {"a gap of two columns moves forward", {2, 9}, "\x1b[1;3Ha\x1b[6Cb"},
    };
    for (const auto& c : cases) {
        Shown s(20, 2);
        char ch = 'a';
        for (int col : c.cols) s.grid.set(col, 0, cell(ch++));
        EXPECT_EQ(s.render(), c.expected) << c.what;
    }
}

TEST(ScreenWriter, AfterTheLastColumnTheNextRowIsAddressed) {
    Shown s(5, 2);
    s.grid.set(4, 0, cell('a'));
    s.grid.set(0, 1, cell('b'));
    EXPECT_EQ(s.render(), "\x1b[1;5Ha\x1b[2Hb");
}

TEST(ScreenWriter, AttributesChangeOnlyWhereTheyDiffer) {
    Shown s(10, 1);
    const Attr white_on_blue{Color::White, Color::Blue, 0};
    const Attr white_on_blue_bold{Color::White, Color::Blue, Bold};
    s.grid.set(0, 0, cell('a', white_on_blue));
    s.grid.set(1, 0, cell('b', white_on_blue));
    s.grid.set(2, 0, cell('c', white_on_blue_bold));
    s.grid.set(3, 0, cell('d'));
    EXPECT_EQ(s.render(), "\x1b[1H\x1b[38;5;231;48;5;19mab\x1b[1mc\x1b[22;38;5;16;48;5;248md");
}

TEST(ScreenWriter, UnderlinedMnemonic) {
    Shown s(10, 1);
    s.grid.set(0, 0, cell('D', Attr{Color::Black, Color::LightGray, Underline}));
    s.grid.set(1, 0, cell('a'));
    EXPECT_EQ(s.render(), "\x1b[1H\x1b[4mD\x1b[24ma");
}

TEST(ScreenWriter, ControlBytesAreDrawnAsGlyphsNeverRaw) {
    Shown s(10, 1);
    const char hostile[] = "\x1b\a\r\n\x7f";
    for (int i = 0; i < 5; ++i) s.grid.set(i, 0, cell(hostile[i]));
    // left arrow, bullet, note, inverse circle, house
    EXPECT_EQ(s.render(), "\x1b[1H\xe2\x86\x90\xe2\x80\xa2\xe2\x99\xaa\xe2\x97\x99\xe2\x8c\x82");
}

TEST(ScreenWriter, CodePage850IsSentAsUtf8) {
    Shown s(10, 1);
    s.grid.set(0, 0, cell('\x84'));  // a umlaut
    s.grid.set(1, 0, cell('\xc4'));  // horizontal line
    EXPECT_EQ(s.render(), "\x1b[1H\xc3\xa4\xe2\x94\x80");
}

TEST(ScreenWriter, CursorPlaceShapeAndVisibility) {
    Shown s(10, 3);
    s.cursor = {true, 3, 1, false};
    EXPECT_EQ(s.render(), "\x1b[2;4H\x1b[?12l\x1b[?25h\x1b[3 q") << "insert: underline";
    s.cursor.overtype = true;
    EXPECT_EQ(s.render(), "\x1b[1 q") << "overtype: block, no move";
    s.cursor.col = 4;
    EXPECT_EQ(s.render(), " ") << "one column right: the shown cell written again";
    s.cursor.col = 9;
    EXPECT_EQ(s.render(), "\x1b[5C");
    s.cursor.visible = false;
    EXPECT_EQ(s.render(), "\x1b[?25l");
}

TEST(ScreenWriter, DrawingPutsTheVisibleCursorBack) {
    Shown s(10, 3);
    s.cursor = {true, 3, 1, false};
    s.render();
    s.grid.set(0, 0, cell('x'));
    EXPECT_EQ(s.render(), "\x1b[1Hx\x1b[2;4H");
}

// A cursor placed on the focus but hidden goes there (for screen readers) without being shown.
TEST(ScreenWriter, APlacedHiddenCursorIsMovedButNotShown) {
    Shown s(10, 3);
    s.cursor = {false, 3, 1, false, true};
    EXPECT_EQ(s.render(), "\x1b[2;4H");
    s.grid.set(0, 0, cell('x'));
    EXPECT_EQ(s.render(), "\x1b[1Hx\x1b[2;4H") << "back after drawing";
    s.cursor = {true, 3, 1, false, false};
    EXPECT_EQ(s.render(), "\x1b[?12l\x1b[?25h\x1b[3 q") << "shown as the caret where it stands";
    s.cursor = {false, 5, 2, false, true};
    EXPECT_EQ(s.render(), "\x1b[?25l\x1b[3;6H");
    s.cursor = {};
    s.grid.set(0, 0, cell('y'));
    EXPECT_EQ(s.render(), "\x1b[1Hy") << "a cursor placed nowhere stays where drawing left it";
}

TEST(ScreenWriter, CursorOutsideTheGridIsKeptInside) {
    Shown s(10, 3);
    s.cursor = {true, 50, 9, false};
    EXPECT_EQ(s.render(), "\x1b[3;10H\x1b[?12l\x1b[?25h\x1b[3 q");
}

TEST(ScreenWriter, InvalidateRepaintsEverythingWithFullAttributes) {
    Shown s(3, 1);
    s.writer.invalidate();
    EXPECT_EQ(s.render(), "\x1b[1H" + kDefaultLook + "   \x1b[?25l");
}

TEST(ScreenWriter, ResizedGridIsRepaintedWhole) {
    Shown s(3, 1);
    s.grid.resize(2, 2);
    EXPECT_EQ(s.render(), "\x1b[1H  \x1b[2H  ");
}

TEST(ScreenWriter, LinuxConsoleUsesEightColoursAndBold) {
    Shown s(3, 1, "linux");
    EXPECT_EQ(s.first, "\x1b[1H\x1b[0;30;47m   \x1b[?25l\x1b[?1c");
    s.grid.set(0, 0, cell('a', Attr{Color::Yellow, Color::Blue, 0}));
    s.grid.set(1, 0, cell('b', Attr{Color::LightGray, Color::Red, 0}));
    EXPECT_EQ(s.render(), "\x1b[1H\x1b[1;33;44ma\x1b[22;37;41mb");
    s.cursor = {true, 2, 0, true};
    EXPECT_EQ(s.render(), "\x1b[?25h\x1b[?0c\x1b[?6c") << "the cursor already stands behind b";
}

TEST(ScreenWriter, KeyEchoOnAFullScreenIsSmall) {
    Shown s(80, 25);
    s.cursor = {true, 10, 5, false};
    s.render();
    s.grid.set(10, 5, cell('k'));
    s.cursor.col = 11;
    EXPECT_EQ(s.render(), "k");  // the cursor stood on the cell and ends behind it
}

}  // namespace
