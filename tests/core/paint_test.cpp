// Invalidation and painting: one WM_PAINT per invalid window, cells owned by the topmost window,
// the desktop, text drawing, the cursor, and an idle program that sends nothing.
#include "pm/core/paint.h"

#include <gtest/gtest.h>

#include <string>

#include "pm/core/state.h"
#include "pm/core/theme.h"
#include "tests/core/core_fixture.h"

using namespace core_test;

namespace {

// Drives painting from invalidation to the terminal and checks the cells and counts that result. A
// test gives a window a paint handler, invalidates or moves it, and calls settle, which first
// dispatches the queued messages and then sends the screen out; reading rows or flush counts
// before settle would show the old state. Window positions are pixels counted from the bottom,
// while the painter and the screen use cells counted from the top. A last group checks colour
// mapping without a window system.
class Painting : public CoreTest {
protected:
    // The window fills itself with one character when it paints.
    void fill_on_paint(HWND hwnd, char ch) {
        // ch is captured by value because the handler is stored and runs long after this function
        // has returned.
        on(hwnd, [ch](HWND h, ULONG msg, MPARAM mp1, MPARAM mp2) -> MRESULT {
            if (msg != WM_PAINT) return WinDefWindowProc(h, msg, mp1, mp2);
            HPS hps = WinBeginPaint(h, 0, nullptr);
            pm::Painter* p = pm::painter_from_hps(hps);
            // The painter works in cells of the window, so this covers it whole, whatever its
            // size.
            p->fill(0, 0, p->cols(), p->rows(), std::uint8_t(ch), pm::theme::kWindow);
            WinEndPaint(hps);
            return nullptr;
        });
    }
    // Handles what is queued and sends the screen out, as the loop does before it waits.
    void settle() {
        drain();
        pm::refresh_display();
    }
    std::string row(int r) const { return terminal_->screen().row_text(r); }
    std::size_t paints(HWND hwnd) const {
        std::size_t n = 0;
        // The comparison adds 1 or 0.
        for (const Seen& s : seen({WM_PAINT})) n += s.hwnd == hwnd;
        return n;
    }
};

// Pixel rectangles of cell rectangles on the 80 x 25 desktop (400 pixels high).
LONG px(int col) {
    // A cell is 8 pixels wide: column 3 starts at 24.
    return col * 8;
}
// Gives the bottom edge of a window whose last row is the one above the argument. py(3) is 400 -
// 48 = 352, and a height of 48 then fills rows 0 to 2.
LONG py(int row_below_last) {
    return 400 - row_below_last * 16;
}

TEST_F(Painting, InvalidatingTwiceGivesOnePaint) {
    HWND w = make(HWND_DESKTOP, 0, 0, 80, 32);
    fill_on_paint(w, 'a');
    settle();
    // Creating a visible window makes it invalid, which accounts for this first paint.
    EXPECT_EQ(paints(w), 1u);
    WinInvalidateRect(w, nullptr, FALSE);
    RECTL part{0, 0, 8, 16};
    // The part lies within the already invalid whole, and the two requests merge into one
    // WM_PAINT.
    WinInvalidateRect(w, &part, FALSE);
    settle();
    EXPECT_EQ(paints(w), 2u);
}

TEST_F(Painting, AWindowThatIgnoresPaintIsNotAskedAgain) {
    HWND w = make(HWND_DESKTOP, 0, 0, 80, 32);
    // Never calls WinBeginPaint, so the window itself does nothing to become valid. If it stayed
    // invalid, each turn of the loop would bring another WM_PAINT.
    on(w, [](HWND, ULONG, MPARAM, MPARAM) -> MRESULT { return nullptr; });
    settle();
    settle();
    EXPECT_EQ(paints(w), 1u);
}

TEST_F(Painting, TheTopmostWindowOwnsTheCellsAndTheDesktopShowsElsewhere) {
    HWND lower = make(HWND_DESKTOP, px(0), py(3), 8 * 6, 16 * 3);  // columns 0-5, rows 0-2
    HWND upper = make(HWND_DESKTOP, px(2), py(2), 8 * 2, 16 * 1);  // columns 2-3, row 1
    fill_on_paint(lower, 'a');
    fill_on_paint(upper, 'b');
    settle();
    EXPECT_EQ(row(0).substr(0, 8), "aaaaaa  ");
    // The lower window fills its whole area, yet its output leaves columns 2 and 3 to the window
    // above.
    EXPECT_EQ(row(1).substr(0, 8), "aabbaa  ");
    EXPECT_EQ(terminal_->screen().at(7, 1).attr, pm::theme::kDesktop);
    // Hiding the upper window gives its cells back to the lower one, which paints them.
    WinShowWindow(upper, FALSE);
    settle();
    EXPECT_EQ(row(1).substr(0, 8), "aaaaaa  ");
    // One paint at the start and one for the cells that were uncovered.
    EXPECT_EQ(paints(lower), 2u);
}

TEST_F(Painting, ChildrenAreClippedToTheirParent) {
    HWND parent = make(HWND_DESKTOP, px(0), py(2), 8 * 4, 16 * 2);  // columns 0-3, rows 0-1
    // Starts at the parent's column 2 and asks for six columns, of which the parent has room for
    // two. y 0 puts it on the parent's bottom row, which is screen row 1.
    HWND child = make(parent, 16, 0, 8 * 6, 16 * 1);                // would reach column 7
    fill_on_paint(parent, 'p');
    fill_on_paint(child, 'c');
    settle();
    EXPECT_EQ(row(0).substr(0, 8), "pppp    ");
    EXPECT_EQ(row(1).substr(0, 8), "ppcc    ");
    EXPECT_EQ(pm::owner_at(2, 1), child);
    // Column 5 is inside the child's own rectangle but outside the parent's, so it belongs to no
    // window.
    EXPECT_EQ(pm::owner_at(5, 1), 0u);
}

TEST_F(Painting, InvalidatingWithoutChildrenLeavesThemAlone) {
    HWND parent = make(HWND_DESKTOP, 0, 0, 160, 64);
    HWND child = make(parent, 0, 0, 80, 16);
    settle();
    forget_seen();
    // The last argument decides whether children are invalidated along with the window.
    WinInvalidateRect(parent, nullptr, FALSE);
    settle();
    EXPECT_EQ(paints(parent), 1u);
    EXPECT_EQ(paints(child), 0u);
    WinInvalidateRect(parent, nullptr, TRUE);
    settle();
    // Still counted from forget_seen, so this one paint comes from the call with TRUE.
    EXPECT_EQ(paints(child), 1u);
}

TEST_F(Painting, MovingAWindowRepaintsItWhereItIsNow) {
    HWND w = make(HWND_DESKTOP, px(0), py(1), 8 * 2, 16);
    fill_on_paint(w, 'm');
    settle();
    EXPECT_EQ(row(0).substr(0, 6), "mm    ");
    // With SWP_MOVE alone the zeros for the size are ignored and the window keeps its two columns.
    WinSetWindowPos(w, 0, px(3), py(1), 0, 0, SWP_MOVE);
    settle();
    // The blanks at the front show that the desktop has taken back the cells the window left.
    EXPECT_EQ(row(0).substr(0, 6), "   mm ");
}

TEST_F(Painting, SizeRedrawClassesRepaintWholeOnEverySizeChange) {
    static const auto proc = [](HWND h, ULONG msg, MPARAM mp1, MPARAM mp2) -> MRESULT {
        return WinDefWindowProc(h, msg, mp1, mp2);
    };
    // CS_SIZEREDRAW belongs to the class, so the test needs its own class instead of the recording
    // one.
    WinRegisterClass(hab_, "Redraw", proc, CS_SIZEREDRAW, 0);
    HWND w = WinCreateWindow(HWND_DESKTOP, "Redraw", "", WS_VISIBLE, 0, 0, 80, 32, 0, HWND_TOP, 0, nullptr,
                             nullptr);
    settle();
    auto& win = *pm::find_window(w);
    WinSetWindowPos(w, 0, 0, 0, 64, 32, SWP_SIZE);  // smaller: nothing new to show, yet repainted
    // Works out the new layout without painting, so the invalid area is still there to be read.
    pm::update_layout();
    // The whole new size, 64 / 8 = 8 columns by 32 / 16 = 2 rows, although shrinking uncovers
    // nothing inside the window.
    EXPECT_EQ(win.invalid.cols, 8);
    EXPECT_EQ(win.invalid.rows, 2);
}

TEST_F(Painting, AnIdleLoopSendsNothing) {
    HWND w = make(HWND_DESKTOP, 0, 0, 160, 64);
    fill_on_paint(w, 'x');
    // Keeps waking the loop, so the test covers a program that runs but has nothing to show.
    WinStartTimer(hab_, w, 1, 200);
    settle();
    // Taken after the first picture went out; the count must not move while the virtual clock runs
    // to 2000 ms.
    const auto flushes = terminal_->flush_stats().flushes;
    QMSG q;
    while (terminal_->now_ms() < 2000 && WinGetMsg(hab_, &q, 0, 0, 0)) WinDispatchMsg(hab_, &q);
    EXPECT_EQ(terminal_->flush_stats().flushes, flushes);
    EXPECT_EQ(paints(w), 1u);
}

TEST_F(Painting, OnlyChangedCellsGoOut) {
    HWND w = make(HWND_DESKTOP, 0, 0, 160, 64);
    fill_on_paint(w, 'x');
    settle();
    // auto makes a copy here, so later flushes do not change the numbers compared against.
    const auto before = terminal_->flush_stats();
    WinInvalidateRect(w, nullptr, FALSE);
    settle();  // painted again, but the same cells
    EXPECT_EQ(paints(w), 2u);
    // The window did paint, but output equal to what the terminal already shows costs no cells.
    EXPECT_EQ(terminal_->flush_stats().cells, before.cells);
    // Left, bottom, right, top: column 1 of the bottom row, which is row 3 of this four-row window
    // and the cell the new handler writes.
    RECTL one{8, 0, 16, 16};
    on(w, [](HWND h, ULONG msg, MPARAM mp1, MPARAM mp2) -> MRESULT {
        if (msg != WM_PAINT) return WinDefWindowProc(h, msg, mp1, mp2);
        HPS hps = WinBeginPaint(h, 0, nullptr);
        pm::painter_from_hps(hps)->put(1, 3, 'y', pm::theme::kWindow);
        WinEndPaint(hps);
        return nullptr;
    });
    WinInvalidateRect(w, &one, FALSE);
    settle();
    EXPECT_EQ(terminal_->flush_stats().last_cells, 1u);
}

struct DrawCase {
    const char* name;
    ULONG flags;
    std::vector<std::string> rows;  // the 8 x 3 window afterwards
    friend void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.name; }
};

class DrawText : public Painting, public ::testing::WithParamInterface<DrawCase> {};

// The window is 8 x 3 cells and is filled with dots first, so the result shows which cells the
// text touched and which it left alone.
TEST_P(DrawText, PlacesTextInItsRectangle) {
    const DrawCase& c = GetParam();
    HWND w = make(HWND_DESKTOP, px(0), py(3), 8 * 8, 16 * 3);
    // The reference stays valid because the parameter lives as long as the test, and the paint
    // happens inside settle.
    on(w, [&c](HWND h, ULONG msg, MPARAM mp1, MPARAM mp2) -> MRESULT {
        if (msg != WM_PAINT) return WinDefWindowProc(h, msg, mp1, mp2);
        HPS hps = WinBeginPaint(h, 0, nullptr);
        pm::painter_from_hps(hps)->fill(0, 0, 8, 3, '.', pm::theme::kWindow);
        RECTL r;
        WinQueryWindowRect(h, &r);
        WinDrawText(hps, -1, "~Ab", &r, CLR_NEUTRAL, CLR_BACKGROUND, c.flags);
        WinEndPaint(hps);
        return nullptr;
    });
    settle();
    for (int r = 0; r < 3; ++r) EXPECT_EQ(row(r).substr(0, 8), c.rows[std::size_t(r)]) << "row " << r;
}

// Centring rounds down: "~Ab" has 3 columns, (8 - 3) / 2 = 2 dots before it. With DT_MNEMONIC the
// tilde takes no column, so "Ab" starts at (8 - 2) / 2 = 3. DT_ERASERECT blanks the whole
// rectangle, not just the text's line.
INSTANTIATE_TEST_SUITE_P(
    Alignments, DrawText,
    ::testing::Values(DrawCase{"LeftTop", DT_LEFT | DT_TOP, {"~Ab.....", "........", "........"}},
                      DrawCase{"RightBottom", DT_RIGHT | DT_BOTTOM, {"........", "........", ".....~Ab"}},
                      DrawCase{"Centred", DT_CENTER | DT_VCENTER, {"........", "..~Ab...", "........"}},
                      DrawCase{"Mnemonic", DT_MNEMONIC | DT_CENTER, {"...Ab...", "........", "........"}},
                      DrawCase{"Erased", DT_ERASERECT | DT_VCENTER, {"        ", "~Ab     ", "        "}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Painting, WordBreakDrawsWholeWordsALineAtATime) {
    HWND w = make(HWND_DESKTOP, px(0), py(3), 8 * 10, 16 * 3);
    // Static, so the handler can use it without a capture, as can sizeof.
    static const char text[] = "Datei ist zu groß geworden";
    on(w, [](HWND h, ULONG msg, MPARAM mp1, MPARAM mp2) -> MRESULT {
        if (msg != WM_PAINT) return WinDefWindowProc(h, msg, mp1, mp2);
        HPS hps = WinBeginPaint(h, 0, nullptr);
        RECTL r;
        WinQueryWindowRect(h, &r);
        WinFillRect(hps, &r, CLR_BACKGROUND);
        // Counts bytes without the closing null. The ß has two bytes in UTF-8, so this is more
        // than the number of columns.
        const LONG total = LONG(sizeof text - 1);
        // Each call returns how much text it used up, which moves the start for the next one,
        // while lowering yTop moves the drawing down a line. The test on yTop ends the loop at the
        // window's bottom even if a call uses up nothing.
        for (LONG done = 0; done < total && r.yTop > 0; r.yTop -= 16)
            done +=
                WinDrawText(hps, total - done, text + done, &r, CLR_NEUTRAL, CLR_BACKGROUND, DT_WORDBREAK);
        WinEndPaint(hps);
        return nullptr;
    });
    settle();
    EXPECT_EQ(row(0).substr(0, 11), "Datei ist  ");
    // "zu groß" fills 7 of the 10 columns, and "geworden" no longer fits, so it moves as a whole.
    EXPECT_EQ(row(1).substr(0, 11), "zu groß    ");
    EXPECT_EQ(row(2).substr(0, 11), "geworden   ");
}

TEST_F(Painting, QueryExtentMeasuresWithoutDrawing) {
    HWND w = make(HWND_DESKTOP, 0, 0, 160, 64);
    // Sends out the first picture, so that a changed cell found at the end could only come from
    // the measuring.
    settle();
    HPS hps = WinGetPS(w);
    RECTL r{0, 0, 160, 64};
    // The answer counts the tilde, 7 characters in all, but the width does not.
    EXPECT_EQ(WinDrawText(hps, -1, "~Suchen", &r, CLR_NEUTRAL, CLR_BACKGROUND,
                          DT_QUERYEXTENT | DT_MNEMONIC | DT_CENTER),
              7);
    WinReleasePS(hps);
    // Six visible letters are 48 pixels wide; centred in 160 they run from (160 - 48) / 2 = 56 to
    // 104. The rectangle passed in is overwritten with this.
    EXPECT_EQ(r.xLeft, 56);
    EXPECT_EQ(r.xRight, 104);
    EXPECT_EQ(r.yTop - r.yBottom, 16);
    EXPECT_FALSE(terminal_->grid().any_changed());
}

TEST_F(Painting, MnemonicIsUnderlinedAndColoursFollowTheTheme) {
    HWND w = make(HWND_DESKTOP, px(0), py(1), 8 * 8, 16);
    on(w, [](HWND h, ULONG msg, MPARAM mp1, MPARAM mp2) -> MRESULT {
        if (msg != WM_PAINT) return WinDefWindowProc(h, msg, mp1, mp2);
        HPS hps = WinBeginPaint(h, 0, nullptr);
        RECTL r;
        WinQueryWindowRect(h, &r);
        WinDrawText(hps, -1, "~Datei", &r, CLR_NEUTRAL, CLR_BACKGROUND, DT_MNEMONIC | DT_ERASERECT);
        WinEndPaint(hps);
        return nullptr;
    });
    settle();
    const auto& screen = terminal_->screen();
    EXPECT_EQ(row(0).substr(0, 5), "Datei");
    // Masks out the one flag, so other attributes of the letter do not matter.
    EXPECT_EQ(screen.at(0, 0).attr.flags & pm::display::Underline, pm::display::Underline);
    // The letter after the mnemonic has the plain window attribute, which shows that the underline
    // ends there and that the two CLR values map to the theme.
    EXPECT_EQ(screen.at(1, 0).attr, pm::theme::kWindow);
}

TEST_F(Painting, TheCursorFollowsTheFocusWindowsPainting) {
    HWND a = make(HWND_DESKTOP, px(10), py(6), 8 * 10, 16 * 2);  // columns 10-19, rows 4-5
    HWND b = make(HWND_DESKTOP, px(30), py(6), 8 * 10, 16 * 2);
    on(a, [](HWND h, ULONG msg, MPARAM mp1, MPARAM mp2) -> MRESULT {
        if (msg != WM_PAINT) return WinDefWindowProc(h, msg, mp1, mp2);
        HPS hps = WinBeginPaint(h, 0, nullptr);
        // In the window's own cells; the terminal gets screen cells.
        pm::painter_from_hps(hps)->set_cursor(3, 1);
        WinEndPaint(hps);
        return nullptr;
    });
    WinSetFocus(HWND_DESKTOP, a);
    settle();
    // Column 10 + 3 = 13 and row 4 + 1 = 5.
    EXPECT_EQ(terminal_->cursor(), (pm::display::CursorState{true, 13, 5, false}));
    WinSetFocus(HWND_DESKTOP, b);
    settle();
    // b sets no cursor when it paints, and a's must not stay behind once a has lost the focus.
    EXPECT_FALSE(terminal_->cursor().visible);
}

TEST_F(Painting, PaintRectangleReportsTheInvalidCells) {
    HWND w = make(HWND_DESKTOP, 0, 0, 160, 64);
    settle();
    // Static because the handler has no captures, yet has to leave its result for the checks.
    static RECTL reported;
    on(w, [](HWND h, ULONG msg, MPARAM mp1, MPARAM mp2) -> MRESULT {
        if (msg != WM_PAINT) return WinDefWindowProc(h, msg, mp1, mp2);
        // Begins and ends at once, as only the reported rectangle matters here.
        WinEndPaint(WinBeginPaint(h, 0, &reported));
        return nullptr;
    });
    RECTL part{10, 20, 20, 30};  // inside the cell at column 1, second row from the bottom
    WinInvalidateRect(w, &part, FALSE);
    settle();
    // The area grows outwards to whole cells: x 10 to 20 becomes 8 to 24, which is two columns,
    // and y 20 to 30 becomes 16 to 32, one row.
    EXPECT_EQ(reported.xLeft, 8);
    EXPECT_EQ(reported.xRight, 24);
    EXPECT_EQ(reported.yBottom, 16);
    EXPECT_EQ(reported.yTop, 32);
}

struct ColourCase {
    LONG clr;
    bool background;
    pm::display::Color expected;
    friend void PrintTo(const ColourCase& c, std::ostream* os) {
        *os << "colour " << c.clr << (c.background ? " as background" : " as foreground");
    }
};

// Needs no fixture with a window system, as the mapping depends on its two arguments and the
// theme.
class Colours : public ::testing::TestWithParam<ColourCase> {};

TEST_P(Colours, MapToTheThemeOrThePalette) {
    EXPECT_EQ(pm::color_from_clr(GetParam().clr, GetParam().background), GetParam().expected);
}

using pm::display::Color;
// CLR_BACKGROUND gives the window's background in either role, while CLR_DEFAULT follows the role
// it is used in. The two palettes name their shades differently: CLR_BLUE is the light blue and
// CLR_DARKBLUE the plain one.
INSTANTIATE_TEST_SUITE_P(Clr, Colours,
                         ::testing::Values(ColourCase{CLR_BACKGROUND, true, pm::theme::kWindow.bg},
                                           ColourCase{CLR_BACKGROUND, false, pm::theme::kWindow.bg},
                                           ColourCase{CLR_NEUTRAL, false, pm::theme::kWindow.fg},
                                           ColourCase{CLR_DEFAULT, false, pm::theme::kWindow.fg},
                                           ColourCase{CLR_DEFAULT, true, pm::theme::kWindow.bg},
                                           ColourCase{CLR_BLUE, false, Color::LightBlue},
                                           ColourCase{CLR_DARKBLUE, true, Color::Blue},
                                           ColourCase{CLR_PALEGRAY, true, Color::LightGray},
                                           ColourCase{CLR_DARKGRAY, false, Color::DarkGray},
                                           ColourCase{CLR_YELLOW, false, Color::Yellow},
                                           ColourCase{CLR_WHITE, true, Color::White},
                                           ColourCase{CLR_BLACK, false, Color::Black}));

}  // namespace
