// What the edit control draws: border, text with tabs and control bytes, selection, colours,
// scroll bars, the terminal cursor, and a view that follows the cursor.
#include <string>

#include "pm/core/paint.h"
#include "pm/core/theme.h"
#include "pm/formats/cp850.h"
#include "tests/mle/edit_control_fixture.h"

namespace mle_test {
namespace {

// The control lies on screen rows 1-24; with its border the text starts at column 1 of row 2.
constexpr int kTextRow = 2, kTextCol = 1;

// Adds reading the text area to the control's fixture. Inside the border and the bars it is 78
// columns by 22 rows, on screen rows 2 to 23.
class EditPaint : public EditControlTest {
protected:
    std::string text_at(int line, std::size_t width = 20) {
        return screen_row(kTextRow + line).substr(kTextCol, width);
    }
};

TEST_F(EditPaint, BorderTextAndScrollBars) {
    load("eins\r\nzwei");
    const std::string top = screen_row(1);
    // The row holds code page 850 bytes in plain chars, which may be signed; without the cast
    // values above 0x7F could compare as negative.
    EXPECT_EQ(static_cast<unsigned char>(top[0]), 0xDA);
    EXPECT_EQ(static_cast<unsigned char>(top[40]), 0xC4);
    EXPECT_EQ(static_cast<unsigned char>(top[79]), 0xBF);
    EXPECT_EQ(static_cast<unsigned char>(screen_row(5)[0]), 0xB3);
    EXPECT_EQ(text_at(0, 6), "eins  ");
    EXPECT_EQ(text_at(1, 6), "zwei  ");
    EXPECT_EQ(screen_cell(79, 2).ch, 0x1E);   // ▲
    EXPECT_EQ(screen_cell(79, 23).ch, 0x1F);  // ▼
    EXPECT_EQ(screen_cell(1, 24).ch, 0x11);   // ◄
    EXPECT_EQ(screen_cell(78, 24).ch, 0x10);  // ►
    EXPECT_EQ(screen_cell(79, 10).ch,
              pm::cp850_to_unicode(0xDB));  // all lines visible: the thumb fills the track
    EXPECT_EQ(screen_cell(kTextCol, kTextRow).attr, pm::theme::kText);
}

TEST_F(EditPaint, TabsReachTheTabStops) {
    load("a\tb\r\n\t\tc");
    // Tab stops are given in pels and a cell is 8 wide, so 64 means every 8 columns and 24 every
    // 3. Two tabs at the start of a line therefore put the "c" at column 16.
    send(MLM_SETTABSTOP, MPFROMLONG(64));
    EXPECT_EQ(text_at(0, 10), "a       b ");
    EXPECT_EQ(text_at(1, 18), "                c ");
    send(MLM_SETTABSTOP, MPFROMLONG(24));
    EXPECT_EQ(text_at(0, 5), "a  b ");
}

TEST_F(EditPaint, ControlBytesAreDrawnAsCellsNotSent) {
    // Sent raw, this escape sequence would set a terminal's title. Every byte must take one cell
    // instead, and the carriage return without a line feed stays in the line, giving 7 + 2 = 9
    // cells.
    load(std::string("a\x1b]0;x\x07", 7) + "\rb");
    const std::string row = text_at(0, 9);
    EXPECT_EQ(row, std::string("a\x1b]0;x\x07\rb", 9));
}

TEST_F(EditPaint, SelectionIsShownOverTheLineBreak) {
    load("abc\r\ndef");
    // The line break counts as one character, so 1 to 5 covers "b", "c", the break and "d". The
    // break is shown as one marked cell behind the "c"; the cell after it stays plain.
    select(1, 5);
    settle();
    EXPECT_EQ(screen_cell(kTextCol + 0, kTextRow).attr, pm::theme::kText);
    EXPECT_EQ(screen_cell(kTextCol + 1, kTextRow).attr, pm::theme::kTextSelected);
    EXPECT_EQ(screen_cell(kTextCol + 3, kTextRow).attr, pm::theme::kTextSelected);  // the line break
    EXPECT_EQ(screen_cell(kTextCol + 4, kTextRow).attr, pm::theme::kText);
    EXPECT_EQ(screen_cell(kTextCol + 0, kTextRow + 1).attr, pm::theme::kTextSelected);
    EXPECT_EQ(screen_cell(kTextCol + 1, kTextRow + 1).attr, pm::theme::kText);
}

TEST_F(EditPaint, ColoursFromTheColourRequests) {
    load("abc");
    send(MLM_SETTEXTCOLOR, MPFROMLONG(ULONG(CLR_RED)));
    send(MLM_SETBACKCOLOR, MPFROMLONG(ULONG(CLR_BLUE)));
    const pm::display::Cell& cell = screen_cell(kTextCol, kTextRow);
    EXPECT_EQ(cell.attr.fg, pm::color_from_clr(CLR_RED, false));
    EXPECT_EQ(cell.attr.bg, pm::color_from_clr(CLR_BLUE, true));
}

TEST_F(EditPaint, TheTerminalCursorStandsAtTheInsertionPoint) {
    load("eins\r\nzwei");
    select(7, 7);
    settle();
    EXPECT_TRUE(terminal_->cursor().visible);
    EXPECT_EQ(terminal_->cursor().col, kTextCol + 2);
    EXPECT_EQ(terminal_->cursor().row, kTextRow + 1);
    EXPECT_FALSE(terminal_->cursor().overtype);
    key(VK_INSERT);
    settle();
    EXPECT_TRUE(terminal_->cursor().overtype);
}

TEST_F(EditPaint, CursorScrolledOutOfViewIsHidden) {
    std::string text;
    for (int i = 0; i < 60; ++i) text += "Zeile\r\n";
    load(text);
    POINTL pt = cell_point(5, 5);
    WinSendMsg(edit_, WM_MOUSEWHEEL, MPFROM2SHORT(USHORT(pt.x), USHORT(pt.y)), MPFROM2SHORT(USHORT(-30), 0));
    settle();
    EXPECT_FALSE(terminal_->cursor().visible);
}

TEST_F(EditPaint, TheViewFollowsTheCursorSideways) {
    load(std::string(100, 'a') + "XYZ");
    key(VK_END);
    const std::string row = text_at(0, 78);
    // The text is looked up in the row instead of at a fixed column, so the test does not depend
    // on how far the view jumps. The blank after "Z" is the cell where the cursor stands, which
    // must be in view too.
    EXPECT_NE(row.find("aXYZ "), std::string::npos);
    EXPECT_EQ(terminal_->cursor().row, kTextRow);
    EXPECT_EQ(terminal_->cursor().col, kTextCol + static_cast<int>(row.find("XYZ")) + 3);
    key(VK_HOME);
    EXPECT_EQ(text_at(0, 3), "aaa");
    EXPECT_EQ(terminal_->cursor().col, kTextCol);
}

TEST_F(EditPaint, TheViewFollowsTheCursorDownAndSetFirstCharScrolls) {
    std::string text;
    for (int i = 0; i < 50; ++i) text += "Zeile " + std::to_string(i) + "\r\n";
    load(text);
    send(MLM_SETFIRSTCHAR, MPFROMLONG(ULONG(send_long(MLM_CHARFROMLINE, MPFROMLONG(30)))));
    EXPECT_EQ(text_at(0, 8), "Zeile 30");
    // Setting the cursor brings the view back to it, even though it was at position 0 all along
    // while the view was scrolled away.
    select(0, 0);
    EXPECT_EQ(text_at(0, 8), "Zeile 0 ");
    key(VK_END, KC_CTRL);
    EXPECT_EQ(text_at(21, 8), "        ");  // the empty last line at the bottom
    EXPECT_EQ(text_at(20, 8), "Zeile 49");
}

TEST_F(EditPaint, AKeyChangesOnlyAFewCells) {
    load("eins zwei drei\r\nvier");
    select(4, 4);
    settle();
    // Settled first, so that the flush counted below belongs to the key alone.
    const auto before = terminal_->flush_stats().flushes;
    type("X");
    settle();
    EXPECT_EQ(terminal_->flush_stats().flushes, before + 1);
    // The "X" shifts the rest of the line, changing columns 4 to 14, which is 11 cells. The bound
    // leaves some room but fails if the whole control is redrawn.
    EXPECT_LE(terminal_->flush_stats().last_cells, 20u);
    EXPECT_EQ(text_at(0, 16), "einsX zwei drei ");
}

// Repainting only what changed must still leave the screen as a full repaint would.
TEST_F(EditPaint, CollapsingASelectionUnmarksEveryLineItCovered) {
    load("eins\r\nzwei\r\ndrei\r\nvier");
    select(0, 12);
    settle();
    // Makes sure the marking was on the screen before, as the loop below would otherwise pass
    // without anything having been cleared.
    EXPECT_EQ(screen_cell(kTextCol, kTextRow + 1).attr, pm::theme::kTextSelected);
    key(VK_RIGHT);
    for (int line = 0; line < 4; ++line)
        for (int col = 0; col < 6; ++col)
            EXPECT_EQ(screen_cell(kTextCol + col, kTextRow + line).attr, pm::theme::kText)
                << line << "/" << col;
}

TEST_F(EditPaint, LineBreaksRedrawTheLinesBelow) {
    load("eins\r\nzwei\r\ndrei");
    select(2, 2);
    settle();
    key(VK_NEWLINE);
    EXPECT_EQ(text_at(0, 5), "ei   ");
    EXPECT_EQ(text_at(1, 5), "ns   ");
    EXPECT_EQ(text_at(2, 5), "zwei ");
    EXPECT_EQ(text_at(3, 5), "drei ");
    // The end of 20 lies past the 15 characters now held, so everything is selected. After the
    // deletion the rows that no longer have a line must be blanked as well.
    select(0, 20);
    key(VK_DELETE);
    for (int line = 0; line < 4; ++line) EXPECT_EQ(text_at(line, 5), "     ") << line;
}

TEST_F(EditPaint, PageDownShowsTheNextPage) {
    std::string text;
    for (int i = 0; i < 60; ++i) text += "Zeile " + std::to_string(i) + "\r\n";
    load(text);
    settle();
    key(VK_PAGEDOWN);
    // A page is the 22 visible lines less one: the bottom line of the old page, 21, becomes the
    // top of the new one.
    EXPECT_EQ(text_at(0, 8), "Zeile 21");
    EXPECT_EQ(text_at(21, 8), "Zeile 42");
    key(VK_PAGEUP);
    EXPECT_EQ(text_at(0, 8), "Zeile 0 ");
}

TEST_F(EditPaint, ANewSizeMovesTheBarsAndKeepsTheText) {
    load(std::string(60, 'a') + "\r\nzwei");
    settle();
    // 320 pels are 40 columns, so the bar moves to column 39 and 38 columns of text remain.
    // Growing back must paint text over the cells where the bar stood in between.
    WinSetWindowPos(edit_, 0, 0, 0, 320, 384, SWP_SIZE);  // 40 columns
    EXPECT_EQ(screen_cell(39, 2).ch, 0x1E);
    EXPECT_EQ(text_at(1, 4), "zwei");
    EXPECT_EQ(screen_row(kTextRow).substr(kTextCol, 38), std::string(38, 'a'));
    WinSetWindowPos(edit_, 0, 0, 0, 640, 384, SWP_SIZE);
    EXPECT_EQ(screen_cell(79, 2).ch, 0x1E);
    EXPECT_EQ(screen_row(kTextRow).substr(kTextCol, 61), std::string(60, 'a') + " ");
}

TEST_F(EditPaint, GrowingAgainAfterATinySizeShowsTheLinesFromTheirStart) {
    load("12345678 eins\r\nzwei");
    select(8, 8);
    settle();
    // At 3 by 3 cells only one text cell is left inside the frame, so the view has to scroll
    // sideways to keep the cursor at column 8 visible. Once the lines fit again, that offset must
    // be given up, or their beginnings would stay hidden.
    for (LONG cx : {24, 40, 80, 160, 320, 640}) {  // 3 columns and 3 rows, then wider step by step
        WinSetWindowPos(edit_, 0, 0, 0, cx, cx == 24 ? 48 : 384, SWP_SIZE);
        settle();
    }
    EXPECT_EQ(text_at(0, 14), "12345678 eins ");
    EXPECT_EQ(text_at(1, 5), "zwei ");
    EXPECT_EQ(terminal_->cursor().col, kTextCol + 8);
}

TEST_F(EditPaint, GrowingKeepsTheViewWhileTheLinesInViewReachPastTheRightEdge) {
    std::string digits;
    for (int i = 0; i < 20; ++i) digits += "0123456789";
    load(digits);
    WinSetWindowPos(edit_, 0, 0, 0, 320, 384, SWP_SIZE);  // 40 columns: 38 of text
    select(100, 100);                                     // the view jumps to column 72
    settle();
    // Column 72 of the repeated digits is a "2". The view has to be there before growing for the
    // comparison afterwards to mean anything.
    ASSERT_EQ(text_at(0, 10), "2345678901");
    WinSetWindowPos(edit_, 0, 0, 0, 640, 384, SWP_SIZE);
    EXPECT_EQ(text_at(0, 10), "2345678901");
    EXPECT_EQ(terminal_->cursor().col, kTextCol + 28);
}

TEST_F(EditPaint, UndoRedrawsWhatItRestores) {
    load("eins\r\nzwei\r\ndrei");
    // Ten characters are the first two lines with their breaks. Clearing them moves "drei" to the
    // top, and undoing must repaint all three rows.
    select(0, 10);
    send(MLM_CLEAR);
    settle();
    send(MLM_UNDO);
    EXPECT_EQ(text_at(0, 5), "eins ");
    EXPECT_EQ(text_at(2, 5), "drei ");
    EXPECT_EQ(screen_cell(kTextCol, kTextRow + 1).attr, pm::theme::kTextSelected);  // the selection is back
}

TEST_F(EditPaint, UndoElsewhereClearsTheSelectionWhereItWasShown) {
    load("abcdefgh\r\ncd\r\nef\r\ngh");
    select(0, 8);
    key(VK_DELETE);  // "\ncd\nef\ngh" is left
    select(8, 9);    // the "h" on the last line
    settle();
    ASSERT_EQ(screen_cell(kTextCol + 1, kTextRow + 3).attr, pm::theme::kTextSelected);
    // The restored text is on row 0 and the number of lines stays four, so nothing shifts row 3.
    // Its old marking has to be cleared for its own sake.
    send(MLM_UNDO);  // the first line back, selected
    EXPECT_EQ(screen_cell(kTextCol + 1, kTextRow + 3).attr, pm::theme::kText);
    EXPECT_EQ(screen_cell(kTextCol, kTextRow).attr, pm::theme::kTextSelected);
}

TEST_F(EditPaint, TheHorizontalBarFollowsTheWidestLine) {
    load("kurz");
    settle();
    EXPECT_EQ(screen_cell(40, 24).ch,
              pm::cp850_to_unicode(0xDB));  // everything fits: the thumb fills the track
    select(4, 4);
    type(std::string(100, 'x'));
    key(VK_HOME);
    // The line is now 104 characters wide against 78 visible columns. With the view at the left,
    // the thumb ends before column 60, which shows the bare track.
    EXPECT_EQ(screen_cell(60, 24).ch, pm::cp850_to_unicode(0xB0));  // now a thumb about half the track
    select(4, 104);
    key(VK_DELETE);
    // The width must also shrink when the widest line does, so that the thumb fills the track
    // again.
    EXPECT_EQ(screen_cell(60, 24).ch, pm::cp850_to_unicode(0xDB));
}

}  // namespace
}  // namespace mle_test
