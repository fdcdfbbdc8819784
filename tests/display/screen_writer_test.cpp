// Output of the terminal display: only changed cells, the cheapest cursor moves, attributes only
// when they change, runs repeated and blanks erased where the terminal declares it, the cursor's
// place, shape and visibility, nothing at all when idle.
#include "pm/display/terminal/screen_writer.h"

#include <gtest/gtest.h>

#include <tuple>

#include "pm/display/glyphs.h"
#include "tests/display/terminal_types.h"

namespace {

using namespace pm::display;
using display_tests::profile_of;
using pm::terminal::ScreenWriter;
using pm::terminal::TerminalEnvironment;
using pm::terminal::TerminalProfile;
using Charset = TerminalProfile::Charset;

const std::string kDefaultLook = "\x1b[0;38;5;16;48;5;248m";  // black on light grey

// The terminal type's profile in the environment.
TerminalProfile profile_in(const char* term, const TerminalEnvironment& environment) {
    TerminalProfile profile = profile_of(term);
    pm::terminal::apply_environment(profile, term, environment);
    return profile;
}

// A grid already shown once, its changes cleared.
struct Shown {
    explicit Shown(int cols, int rows, std::string_view term = "xterm-256color")
        : Shown(cols, rows, profile_of(term)) {}
    Shown(int cols, int rows, const TerminalProfile& profile) : grid(cols, rows), writer(profile) {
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

TEST(ScreenWriter, FirstRenderOfABlankScreenClearsItInItsLookAndHidesTheCursor) {
    Shown s(4, 2);
    EXPECT_EQ(s.first, kDefaultLook + "\x1b[H\x1b[2J\x1b[?25l");
}

TEST(ScreenWriter, FirstRenderDrawsWhatIsNotBlankOnTheClearedScreen) {
    CellGrid grid(10, 2);
    grid.set(3, 1, cell('x'));
    ScreenWriter writer(profile_of("xterm-256color"));
    std::string out;
    writer.render(grid, CursorState{}, out);
    EXPECT_EQ(out, kDefaultLook + "\x1b[H\x1b[2J\n\x1b[4Gx\x1b[?25l");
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
    s.grid.set(5, 1, cell('x'));
    EXPECT_EQ(s.render(), "\n\x1b[6Gx");
}

TEST(ScreenWriter, CellSetBackToWhatIsShownIsNotSent) {
    Shown s(10, 3);
    s.grid.set(4, 0, cell('x'));
    s.grid.set(4, 0, cell(' '));
    EXPECT_EQ(s.render(), "");
}

// A cell whose look changes to one the terminal shows alike is not sent again: without colours
// a white and a cyan ground are both the plain ground.
TEST(ScreenWriter, CellsTheTerminalShowsAlikeAreNotSentAgain) {
    const std::pair<const char*, std::string> cases[] = {
        {"vt100", ""},
        {"xterm-256color", "\b\b\x1b[48;5;37mcd"},
    };
    for (const auto& [term, expected] : cases) {
        Shown s(10, 3, term);
        for (const Attr ground : {Attr{Color::Black, Color::White, 0}, Attr{Color::Black, Color::Cyan, 0}}) {
            for (int col = 2; col < 4; ++col) s.grid.set(col, 1, cell('a' + col, ground));
            if (ground.bg == Color::White) s.render();
        }
        EXPECT_EQ(s.render(), expected) << term;
    }
}

struct MoveCase {
    const char* what;
    std::vector<int> cols;  // cells of row 0 that change, in order
    std::string expected;
};

TEST(ScreenWriter, CursorMovesWithinARow) {
    const MoveCase cases[] = {
        {"neighbours need no move", {3, 4, 5}, "   abc"},
        {"a short gap is written again", {1, 3}, " a b"},
        {"a gap of four is written again", {0, 5}, "a    b"},
        {"a longer gap is jumped to its column", {0, 8}, "a\x1b[9Gb"},
        {"or moved over", {2, 9}, "  a\x1b[6Cb"},
    };
    for (const auto& c : cases) {
        Shown s(20, 2);
        char ch = 'a';
        for (int col : c.cols) s.grid.set(col, 0, cell(ch++));
        EXPECT_EQ(s.render(), c.expected) << c.what;
    }
}

TEST(ScreenWriter, AfterTheLastColumnTheNextCharacterWrapsToTheNextRow) {
    Shown s(5, 2);
    s.grid.set(4, 0, cell('a'));
    s.grid.set(0, 1, cell('b'));
    EXPECT_EQ(s.render(), "    ab");
    s.grid.set(4, 1, cell('c'));
    s.grid.set(4, 0, cell('d'));
    EXPECT_EQ(s.render(), "   c\x1b[1;5Hd") << "elsewhere the column is set anew";
}

TEST(ScreenWriter, AttributesChangeOnlyWhereTheyDiffer) {
    Shown s(10, 1);
    const Attr white_on_blue{Color::White, Color::Blue, 0};
    const Attr white_on_blue_bold{Color::White, Color::Blue, Bold};
    s.grid.set(0, 0, cell('a', white_on_blue));
    s.grid.set(1, 0, cell('b', white_on_blue));
    s.grid.set(2, 0, cell('c', white_on_blue_bold));
    s.grid.set(3, 0, cell('d'));
    EXPECT_EQ(s.render(), "\x1b[38;5;231;48;5;19mab\x1b[1mc\x1b[0;38;5;16;48;5;248md");
}

TEST(ScreenWriter, UnderlinedMnemonic) {
    Shown s(10, 1);
    s.grid.set(0, 0, cell('D', Attr{Color::Black, Color::LightGray, Underline}));
    s.grid.set(1, 0, cell('a'));
    EXPECT_EQ(s.render(), "\x1b[4mD\x1b[24ma");
}

TEST(ScreenWriter, ControlBytesAreDrawnAsGlyphsNeverRaw) {
    Shown s(10, 1);
    const char hostile[] = "\x1b\a\r\n\x7f";
    for (int i = 0; i < 5; ++i) s.grid.set(i, 0, cell(hostile[i]));
    // left arrow, bullet, note, inverse circle, house
    EXPECT_EQ(s.render(), "\xe2\x86\x90\xe2\x80\xa2\xe2\x99\xaa\xe2\x97\x99\xe2\x8c\x82");
}

TEST(ScreenWriter, CodePage850IsSentAsUtf8) {
    Shown s(10, 1);
    s.grid.set(0, 0, cell('\x84'));  // a umlaut
    s.grid.set(1, 0, cell('\xc4'));  // horizontal line
    EXPECT_EQ(s.render(), "\xc3\xa4\xe2\x94\x80");
}

TEST(ScreenWriter, CursorPlaceShapeAndVisibility) {
    Shown s(10, 3);
    s.cursor = {true, 3, 1, false};
    EXPECT_EQ(s.render(), "\n\x1b[4G\x1b[?12l\x1b[?25h\x1b[3 q") << "insert: underline";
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
    EXPECT_EQ(s.render(), "\0337\x1b[Hx\0338");  // saved, drawn, restored
}

struct ReturnCase {
    const char* what;
    std::vector<std::pair<int, int>> cells;  // changed, as col and row, to letters in turn
    Attr last_look;                          // of the last cell
    std::string expected;                    // with the cursor from column 9 of row 1 to column 10
};

// Where the cursor goes back to a place it passed while drawing, in the same attributes, its
// place is saved there (sc) and restored at the end (rc) where that is shorter than moving.
TEST(ScreenWriter, TheCursorGoesBackToASavedPlaceWhereShorter) {
    const ReturnCase cases[] = {
        {"a trip to another row", {{9, 1}, {25, 2}}, {}, "a\0337\n\x1b[15Cb\0338"},
        {"passed on the way",
         {{9, 1},
          {10, 1},
          {11, 1},
          {12, 1},
          {13, 1},
          {14, 1},
          {15, 1},
          {16, 1},
          {17, 1},
          {18, 1},
          {19, 1},
          {20, 1}},
         {},
         "a\0337bcdefghijkl\0338"},
        {"a short way back is moved", {{9, 1}, {10, 1}, {11, 1}}, {}, "abc\b\b"},
        {"other attributes at the end",
         {{9, 1}, {25, 2}},
         Attr{Color::Black, Color::White, 0},
         "a\n\x1b[15C\x1b[0mb\x1b[2;11H"},
    };
    for (const auto& c : cases) {
        Shown s(30, 3, "vt100");
        s.cursor = {true, 9, 1, false};
        s.render();
        for (std::size_t i = 0; i < c.cells.size(); ++i) {
            const Attr look = i + 1 == c.cells.size() ? c.last_look : Attr{};
            s.grid.set(c.cells[i].first, c.cells[i].second, cell(static_cast<char>('a' + i), look));
        }
        s.cursor.col = 10;
        EXPECT_EQ(s.render(), c.expected) << c.what;
    }
}

// A key typed and the status line above changed in one render: the cursor's row goes first, the
// rows above after it, and the cursor's place is restored where it was saved on the way.
TEST(ScreenWriter, RowsFromTheCursorsRowFirstWhereShorter) {
    const std::pair<Attr, std::string> cases[] = {
        {Attr{}, "k\0337Geburtstag.\x1b[3H*\x1b[24C2\0338"},
        {Attr{Color::Black, Color::White, 0}, "kGeburtstag.\x1b[3H\x1b[0m*\x1b[24C2\x1b[5;4H"},
    };
    for (const auto& [status, expected] : cases) {
        Shown s(30, 6, "vt100");
        s.cursor = {true, 2, 4, false};
        s.render();
        const std::string typed = "kGeburtstag.";
        for (std::size_t i = 0; i < typed.size(); ++i) s.grid.set(2 + static_cast<int>(i), 4, cell(typed[i]));
        s.grid.set(0, 2, cell('*', status));
        s.grid.set(25, 2, cell('2', status));
        s.cursor.col = 3;
        EXPECT_EQ(s.render(), expected);
    }
}

// A cursor placed on the focus but hidden goes there (for screen readers) without being shown.
TEST(ScreenWriter, APlacedHiddenCursorIsMovedButNotShown) {
    Shown s(10, 3);
    s.cursor = {false, 3, 1, false, true};
    EXPECT_EQ(s.render(), "\n\x1b[4G");
    s.grid.set(0, 0, cell('x'));
    EXPECT_EQ(s.render(), "\0337\x1b[Hx\0338") << "back after drawing";
    s.cursor = {true, 3, 1, false, false};
    EXPECT_EQ(s.render(), "\x1b[?12l\x1b[?25h\x1b[3 q") << "shown as the caret where it stands";
    s.cursor = {false, 5, 2, false, true};
    EXPECT_EQ(s.render(), "\x1b[?25l\n\x1b[6G");
    s.cursor = {};
    s.grid.set(0, 0, cell('y'));
    EXPECT_EQ(s.render(), "\x1b[Hy") << "a cursor placed nowhere stays where drawing left it";
}

TEST(ScreenWriter, CursorOutsideTheGridIsKeptInside) {
    Shown s(10, 3);
    s.cursor = {true, 50, 9, false};
    EXPECT_EQ(s.render(), "\n\n\x1b[9C\x1b[?12l\x1b[?25h\x1b[3 q");
}

TEST(ScreenWriter, InvalidateRepaintsEverythingWithFullAttributes) {
    Shown s(3, 1);
    s.grid.set(1, 0, cell('x'));
    s.grid.clear_changes();
    s.writer.invalidate();
    EXPECT_EQ(s.render(), "\x1b[H" + kDefaultLook + " x \x1b[?25l") << "too few blanks to clear";
}

TEST(ScreenWriter, ResizedGridIsRepaintedWhole) {
    Shown s(3, 1);
    s.grid.resize(2, 2);
    EXPECT_EQ(s.render(), "\x1b[H\x1b[2J");
}

TEST(ScreenWriter, LinuxConsoleUsesEightColoursAndBold) {
    Shown s(3, 1, "linux");
    EXPECT_EQ(s.first, "\x1b[0;30;47m\x1b[H\x1b[J\x1b[?25l\x1b[?1c");
    s.grid.set(0, 0, cell('a', Attr{Color::Yellow, Color::Blue, 0}));
    s.grid.set(1, 0, cell('b', Attr{Color::LightGray, Color::Red, 0}));
    EXPECT_EQ(s.render(), "\x1b[1;33;44ma\x1b[0;37;41mb");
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

// Waiting after the last column, the cursor stays in its row but some terminals (tmux) hold it
// past the margin: the column is set anew after any move.
TEST(ScreenWriter, FromTheLastColumnTheColumnIsSetAnew) {
    const std::pair<const char*, const char*> cases[] = {
        {"xterm-256color", "\x1b[9Ca\n\x1b[10Gb\n\x1b[5Gd    c"},
        // the first drawing wrote every (reversed) blank, leaving the cursor at the bottom right;
        // no hpa: the column from a carriage return
        {"vt100", "\x1b[1;10Ha\n\r\x1b[9Cb\x1b[3;5Hd    c"},
    };
    for (const auto& [term, expected] : cases) {
        Shown s(10, 4, term);
        for (int row = 0; row < 3; ++row) s.grid.set(9, row, cell(static_cast<char>('a' + row)));
        s.grid.set(4, 2, cell('d'));
        EXPECT_EQ(s.render(), expected) << term;
    }
}

struct JumpCase {
    const char* term;
    int from_col, from_row, to_col, to_row;
    std::string expected;
};

// The visible cursor moved over a blank 80 x 25 screen: the cheapest move the description has.
TEST(ScreenWriter, TheCheapestCursorMoveTheTerminalDeclares) {
    const JumpCase cases[] = {
        {"xterm-256color", 10, 5, 40, 5, "\x1b[41G"},  // hpa
        {"vt100", 10, 5, 40, 5, "\x1b[30C"},           // no hpa: cuf
        {"xterm-256color", 10, 5, 12, 5, "  "},        // the cells written again
        {"xterm-256color", 10, 5, 0, 5, "\r"},
        {"xterm-256color", 10, 5, 8, 5, "\b\b"},
        {"xterm-256color", 40, 5, 33, 5, "\x1b[7D"},
        {"xterm-256color", 10, 5, 10, 6, "\n"},
        {"xterm-256color", 10, 5, 0, 7, "\n\n\r"},
        {"xterm-256color", 10, 5, 2, 6, "\n\r  "},  // the row's first cells written again
        {"xterm-256color", 10, 15, 10, 12, "\x1b[3A"},
        {"xterm-256color", 10, 5, 10, 20, "\x1b[21d"},  // vpa
        {"vt100", 10, 5, 10, 20, "\x1b[15B"},           // no vpa: cud
        {"xterm-256color", 10, 5, 30, 20, "\x1b[21;31H"},
        {"xterm-256color", 10, 5, 0, 0, "\x1b[H"},
    };
    for (const auto& c : cases) {
        Shown s(80, 25, c.term);
        s.cursor = {true, c.from_col, c.from_row, false};
        s.render();
        s.cursor.col = c.to_col;
        s.cursor.row = c.to_row;
        EXPECT_EQ(s.render(), c.expected)
            << c.term << " from " << c.from_col << "," << c.from_row << " to " << c.to_col << "," << c.to_row;
    }
}

const Attr kWhiteOnBlue{Color::White, Color::Blue, 0};

struct ShortCase {
    const char* what;
    const char* term;
    int from, to;  // the columns of row 1 that change, from dots in the default look
    Cell to_cell;
    std::string expected;  // from the cursor at the top left, and back there
    TerminalEnvironment environment = {};
};

std::string times(int n, std::string_view text) {
    std::string out;
    for (int i = 0; i < n; ++i) out += text;
    return out;
}

// Runs repeated with rep, blanks erased with ech and el where the ground is right (bce, or the
// plain ground without colours), each only where the description declares it. A character of
// several bytes is repeated only in xterm itself; a line goes through the alternate set with
// its byte repeated where that is shorter. A full block is a blank on its colour where the
// terminal has that colour as a ground and shows the block neither bold nor underlined (without
// colours, the bold that sets black text apart on a reversed ground is no block's).
TEST(ScreenWriter, RunsAndBlanksInTheShortestFormDeclared) {
    const Cell x = cell('x');
    const Cell umlaut = cell('\x84');  // ä
    const Cell line = cell('\xc4');    // ─
    const TerminalEnvironment xterm{.xterm_version = true};
    const TerminalEnvironment xterm_in_tmux{.tmux_session = true, .xterm_version = true};
    const TerminalEnvironment latin1{.charset = Charset::Latin1};
    const Cell white_blank = cell(' ', Attr{Color::Black, Color::White, 0});  // plain on vt100
    const Cell blue_blank = cell(' ', kWhiteOnBlue);
    const Cell black_block = cell('\xdb', Attr{Color::Black, Color::LightGray, 0});
    const Cell bold_block = cell('\xdb', Attr{Color::Black, Color::LightGray, Bold});
    const Cell white_block = cell('\xdb', Attr{Color::White, Color::Blue, 0});
    const Cell yellow_block = cell('\xdb', Attr{Color::Yellow, Color::Blue, 0});
    const Cell plain_block = cell('\xdb', Attr{Color::LightGray, Color::Black, 0});   // vt100: plain
    const Cell reversed_block = cell('\xdb', Attr{Color::LightGray, Color::Red, 0});  // vt100: reversed
    const ShortCase cases[] = {
        {"rep", "xterm-256color", 2, 21, x, "\n\r..x\x1b[19b"},
        {"no rep: written out", "linux", 2, 21, x, "\n\r.." + std::string(20, 'x')},
        {"no rep on vt100", "vt100", 2, 21, x, "\n\r.." + std::string(20, 'x')},
        {"ech", "linux", 2, 21, blue_blank, "\n\r..\x1b[1;37;44m\x1b[20X"},
        {"no ech on vt100: written out", "vt100", 2, 9, white_blank, "\n\r..\x1b[0m        "},
        {"el", "linux", 30, 79, blue_blank, "\n\x1b[31G\x1b[1;37;44m\x1b[K"},
        {"el on vt100's plain ground", "vt100", 30, 79, white_blank, "\n\x1b[30C\x1b[0m\x1b[K"},
        {"no bce: blanks written", "screen", 30, 79, blue_blank,
         "\n\x1b[31G\x1b[1;37;44m" + std::string(50, ' ')},
        {"UTF-8 not repeated", "xterm-256color", 2, 21, umlaut, "\n\r.." + times(20, "\xc3\xa4")},
        {"UTF-8 repeated in xterm", "xterm-256color", 2, 21, umlaut, "\n\r..\xc3\xa4\x1b[19b", xterm},
        {"UTF-8 not repeated in tmux", "xterm-256color", 2, 21, umlaut, "\n\r.." + times(20, "\xc3\xa4"),
         xterm_in_tmux},
        {"a byte of Latin-1 repeated", "xterm-256color", 2, 21, umlaut, "\n\r..\xe4\x1b[19b", latin1},
        {"line: alternate set", "xterm-256color", 2, 21, line, "\n\r..\x1b(0q\x1b[19b\x1b(B"},
        {"line in xterm: UTF-8", "xterm-256color", 2, 21, line, "\n\r..\xe2\x94\x80\x1b[19b", xterm},
        {"line in tmux: alternate set", "xterm-256color", 2, 21, line, "\n\r..\x1b(0q\x1b[19b\x1b(B",
         xterm_in_tmux},
        {"line in Latin-1: alternate set", "xterm-256color", 2, 21, line, "\n\r..\x1b(0q\x1b[19b", latin1},
        {"line, set lost in UTF-8 (U8)", "linux", 2, 21, line, "\n\r.." + times(20, "\xe2\x94\x80")},
        {"block: blank on its colour", "xterm-256color", 2, 21, black_block,
         "\n\r..\x1b[38;5;248;48;5;16m \x1b[19b"},
        {"white block: bright ground", "xterm", 2, 21, white_block, "\n\r..\x1b[34;107m \x1b[19b"},
        {"block on the console: erased", "linux", 2, 21, black_block, "\n\r..\x1b[37;40m\x1b[20X"},
        {"white block on the console: no bright ground", "linux", 2, 21, white_block,
         "\n\r..\x1b[1;37;44m" + times(20, "\xe2\x96\x88")},
        {"yellow block on screen: no bright ground", "screen", 2, 21, yellow_block,
         "\n\r..\x1b[1;33;44m" + times(20, "\xe2\x96\x88")},
        {"plain block on vt100: reversed blank", "vt100", 2, 21, plain_block,
         "\n\r..\x1b[0;7m" + std::string(20, ' ')},  // vt100 turns bold off only by a reset
        {"reversed block on vt100: plain blank", "vt100", 2, 21, reversed_block,
         "\n\r..\x1b[0m" + std::string(20, ' ')},
        {"black block on a reversed ground on vt100: not bold, a plain blank", "vt100", 2, 21, black_block,
         "\n\r..\x1b[0m" + std::string(20, ' ')},
        {"bold block on vt100: itself", "vt100", 2, 21, bold_block, "\n\r.." + times(20, "\xe2\x96\x88")},
    };
    for (const auto& c : cases) {
        Shown s(80, 3, profile_in(c.term, c.environment));
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 80; ++col) s.grid.set(col, row, cell('.'));
        s.cursor = {false, 0, 0, false, true};
        s.render();
        for (int col = c.from; col <= c.to; ++col) s.grid.set(col, 1, c.to_cell);
        EXPECT_EQ(s.render(), c.expected + "\x1b[H") << c.what;
    }
}

// A frame's single lines in UTF-8: through the alternate character set where switching costs a
// byte each way and the set works in UTF-8 (vt100), or where the line's bytes saved pay for
// switching (xterm-256color); as UTF-8 where the set is lost in UTF-8 (linux declares U8) or
// repeating the UTF-8 line is shorter (xterm itself).
TEST(ScreenWriter, SingleLinesInUtf8GoThroughTheAlternateSetWhereShorter) {
    const std::tuple<const char*, TerminalEnvironment, std::string> cases[] = {
        {"vt100", {}, "\x0elqqqqk"},
        {"linux", {}, "\xe2\x94\x8c\xe2\x94\x80\xe2\x94\x80\xe2\x94\x80\xe2\x94\x80\xe2\x94\x90"},
        {"xterm-256color", {}, "\xe2\x94\x8c\x1b(0qqqqk\x1b(B"},
        {"xterm-256color", {.xterm_version = true}, "\xe2\x94\x8c\xe2\x94\x80\x1b[3b\xe2\x94\x90"},
    };
    const char32_t frame[] = {U'\u250C', U'\u2500', U'\u2500', U'\u2500', U'\u2500', U'\u2510'};
    for (const auto& [term, environment, expected] : cases) {
        Shown s(10, 2, profile_in(term, environment));
        for (int col = 0; col < 6; ++col)
            s.grid.set(col, 1, Cell{frame[col], Attr{Color::Black, Color::White, 0}});
        const std::string out = s.render();
        EXPECT_NE(out.find(expected), std::string::npos) << term << ": " << out;
    }
}

struct ScrollCase {
    const char* term;
    int by;  // rows the text moves up (down when negative)
    std::string expected;
};

// Rows 1 to 5 of 6 hold lines of text that scroll by one row: the terminal moves them by a
// scroll region (csr with ind or ri), or by deleting and inserting lines (dl1, il1), and only the
// row that comes in is drawn.
TEST(ScreenWriter, RowsThatMovedAreScrolledWhereTheTerminalCan) {
    const ScrollCase cases[] = {
        {"xterm-256color", 1, "\x1b[2;6r\x1b[6H\n\x1b[1;6r\x1b[6Hline 6\x1b[K"},
        {"xterm-256color", -1, "\x1b[2;6r\x1b[2H\x1bM\x1b[1;6r\x1b[2Hline 0\x1b[K"},
        {"vt100", 1, "\x1b[2;6r\x1b[6H\n\x1b[1;6r\x1b[6Hline 6    "},  // reversed blanks: no el
        {"ansi", 1, "\x1b[2H\x1b[M\x1b[6H\x1b[Lline 6    "},
    };
    const auto line = [](CellGrid& grid, int row, int number) {
        const std::string text = "line " + std::to_string(number);
        for (int col = 0; col < 10; ++col)
            grid.set(col, row,
                     cell(col < static_cast<int>(text.size()) ? text[static_cast<std::size_t>(col)] : ' '));
    };
    for (const auto& c : cases) {
        Shown s(10, 6, c.term);
        for (int row = 1; row < 6; ++row) line(s.grid, row, row);
        s.render();
        for (int row = 1; row < 6; ++row) line(s.grid, row, row + c.by);
        EXPECT_EQ(s.render(), c.expected) << c.term << " by " << c.by;
    }
}

// Rows whose look changed to one the terminal shows alike (a white and a cyan ground without
// colours) are scrolled as they move all the same.
TEST(ScreenWriter, RowsShownAlikeScrollToo) {
    Shown s(10, 6, "vt100");
    const auto lines = [&](int first, Color ground) {
        for (int row = 1; row < 6; ++row) {
            const std::string text = "line " + std::to_string(row + first);
            for (int col = 0; col < 10; ++col)
                s.grid.set(
                    col, row,
                    cell(col < static_cast<int>(text.size()) ? text[static_cast<std::size_t>(col)] : ' ',
                         Attr{Color::Black, ground, 0}));
        }
    };
    lines(0, Color::White);
    s.render();
    lines(0, Color::Cyan);
    EXPECT_EQ(s.render(), "");
    lines(1, Color::Cyan);
    EXPECT_NE(s.render().find("\x1b[2;6r"), std::string::npos);
}

TEST(ScreenWriter, WithoutScrollingTheMovedRowsAreDrawnAgain) {
    TerminalProfile profile = profile_of("xterm-256color");
    profile.scroll_region = false;
    profile.insert_line.clear();
    profile.delete_line.clear();
    CellGrid grid(10, 6);
    ScreenWriter writer(profile);
    std::string out;
    for (int row = 0; row < 6; ++row) grid.set(0, row, cell(static_cast<char>('a' + row)));
    writer.render(grid, {}, out);
    grid.clear_changes();
    for (int row = 0; row < 6; ++row) grid.set(0, row, cell(static_cast<char>('b' + row)));
    out.clear();
    writer.render(grid, {}, out);
    EXPECT_EQ(out.find("r"), std::string::npos) << out;
    EXPECT_EQ(out.find("\x1b[M"), std::string::npos) << out;
}

}  // namespace
