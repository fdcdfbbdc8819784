// The edit control's mouse: clicks (also sent by a program), dragging, double clicks, the
// wheel and both scroll bars.
#include <string>

#include "pm/core/window.h"
#include "tests/mle/edit_control_fixture.h"

namespace mle_test {
namespace {

std::string numbered_lines(int count, std::string_view prefix = "Zeile ") {
    std::string text;
    for (int i = 0; i < count; ++i) text += std::string(prefix) + std::to_string(i) + "\r\n";
    return text;
}

// The click that the Go-to-line command sends after putting a line at the top: x = 0 and
// y one status-strip height below the control's top edge.
struct GoToLineCase {
    const char* name;
    ULONG style;
    std::string text;
    LONG line;          // the line put at the top
    LONG cursor_first;  // where the cursor stands before (it may have scrolled the view sideways)
    LONG expected_line;
    // Listings show the case by its name.
    friend void PrintTo(const GoToLineCase& c, std::ostream* os) { *os << c.name; }
};

class GoToLineClick : public EditControlTest, public ::testing::WithParamInterface<GoToLineCase> {};

TEST_P(GoToLineClick, PutsTheCursorAtTheStartOfTheTopLine) {
    const GoToLineCase& c = GetParam();
    recreate(c.style);
    load(c.text);
    select(c.cursor_first, c.cursor_first);
    const LONG ipt = send_long(MLM_CHARFROMLINE, MPFROMLONG(ULONG(c.line)));
    send(MLM_SETFIRSTCHAR, MPFROMLONG(ULONG(ipt)));
    const LONG y = kOwnerCy - 2 * kStatusCy;
    mouse(WM_BUTTON1DOWN, 0, y);
    mouse(WM_BUTTON1UP, 0, y);
    EXPECT_EQ(send_long(MLM_LINEFROMCHAR, MPFROMLONG(ULONG(cursor()))), c.expected_line);
    EXPECT_EQ(cursor(), send_long(MLM_CHARFROMLINE, MPFROMLONG(ULONG(c.expected_line))));
    EXPECT_EQ(sel_min(), sel_max());
    EXPECT_EQ(first_char(), cursor());
    EXPECT_EQ(pm::capture(), 0u);
}

const std::string kLong = "kurz\r\n" + std::string(300, 'x') + "\r\n" + numbered_lines(80);
const ULONG kEditorStyle = WS_VISIBLE | MLS_BORDER | MLS_VSCROLL | MLS_HSCROLL;

INSTANTIATE_TEST_SUITE_P(
    Cases, GoToLineClick,
    ::testing::Values(GoToLineCase{"Middle", kEditorStyle, numbered_lines(100), 40, 0, 40},
                      GoToLineCase{"FirstLine", kEditorStyle, numbered_lines(100), 0, 500, 0},
                      GoToLineCase{"LastLine", kEditorStyle, numbered_lines(100), 100, 0, 100},
                      GoToLineCase{"PastTheEnd", kEditorStyle, numbered_lines(10), 5000, 0, 10},
                      GoToLineCase{"ViewScrolledSideways", kEditorStyle, kLong, 30, 300, 30},
                      GoToLineCase{"LineStartingWithATab", kEditorStyle, "a\r\n\tb\r\nc", 1, 0, 1},
                      GoToLineCase{"WithoutBorder", WS_VISIBLE | MLS_VSCROLL | MLS_HSCROLL,
                                   numbered_lines(100), 40, 0, 40},
                      GoToLineCase{"PlainControl", WS_VISIBLE, numbered_lines(100), 40, 0, 40}),
    [](const auto& info) { return std::string(info.param.name); });

// Local cells of the editor's control (80 x 24): text at columns 1-78 and rows 1-22, the
// vertical bar in column 79, the horizontal bar in row 23.
TEST_F(EditControlTest, ClickPlacesTheCursorUnderThePoint) {
    load("eins\r\nzwei drei\r\n\tx\r\nvier");
    click_cell(3, 2);  // line 1, column 2
    EXPECT_EQ(cursor(), 7);
    click_cell(40, 1);  // behind the end of line 0
    EXPECT_EQ(cursor(), 4);
    click_cell(10, 3);  // line 2, past the tab
    EXPECT_EQ(cursor(), 17);
    click_cell(2, 20);  // below the last line: the last line, column 1
    EXPECT_EQ(cursor(), 19);
    click_cell(0, 2);  // the border: the nearest text cell
    EXPECT_EQ(cursor(), 5);
    EXPECT_EQ(sel_min(), sel_max());
}

TEST_F(EditControlTest, ShiftClickExtendsTheSelection) {
    load("eins zwei drei");
    select(2, 2);
    click_cell(8, 1, KC_SHIFT);
    EXPECT_EQ(sel_min(), 2);
    EXPECT_EQ(sel_max(), 7);
}

TEST_F(EditControlTest, DraggingSelectsWithTheCaptureHeld) {
    load("eins zwei\r\ndrei vier");
    POINTL from = cell_point(2, 1), to = cell_point(4, 2);
    mouse(WM_BUTTON1DOWN, from.x, from.y);
    EXPECT_EQ(pm::capture(), edit_);
    mouse(WM_MOUSEMOVE, to.x, to.y);
    mouse(WM_BUTTON1UP, to.x, to.y);
    EXPECT_EQ(pm::capture(), 0u);
    EXPECT_EQ(send_long(MLM_QUERYSEL, MPFROMSHORT(MLFQS_ANCHORSEL)), 1);
    EXPECT_EQ(cursor(), 13);
    mouse(WM_MOUSEMOVE, from.x, from.y);  // moves after the release select nothing
    EXPECT_EQ(cursor(), 13);
}

TEST_F(EditControlTest, DraggingBelowTheTextScrollsDown) {
    load(numbered_lines(100));
    POINTL from = cell_point(1, 1), below = cell_point(1, 23);
    mouse(WM_BUTTON1DOWN, from.x, from.y);
    mouse(WM_MOUSEMOVE, below.x, below.y);
    mouse(WM_MOUSEMOVE, below.x, below.y);
    mouse(WM_BUTTON1UP, below.x, below.y);
    EXPECT_EQ(line_of(first_char()), 2);
    EXPECT_EQ(line_of(cursor()), 23);
}

// The timer's id, as the control starts it for a selecting drag held beyond the text.
constexpr ULONG kDragTimer = 0x7E02;

TEST_F(EditControlTest, ASelectingDragHeldBeyondTheTextScrollsOnUntilItComesBack) {
    struct Case {
        const char* where;
        int col, row;        // the cell the pointer is held on
        LONG top;            // the view's first line after the move and three ticks
        const char* middle;  // what the view's twelfth row then begins with
        LONG cursor_line;
    };
    const Case cases[] = {
        {"below", 5, 23, 14, "Zeile 25", 35},
        {"above", 5, 0, 6, "Zeile 17", 6},
        {"right, on the bar", 79, 12, 10, "e 21", 21},  // four columns to the right
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        load(numbered_lines(100) + std::string(120, 'x'));
        send(MLM_SETFIRSTCHAR, MPFROMLONG(ULONG(send_long(MLM_CHARFROMLINE, MPFROMLONG(10)))));
        auto tick = [this] { WinSendMsg(edit_, WM_TIMER, MPFROMSHORT(kDragTimer), MPVOID); };
        const POINTL from = cell_point(5, 12), held = cell_point(c.col, c.row), back = cell_point(5, 12);
        mouse(WM_BUTTON1DOWN, from.x, from.y);
        mouse(WM_MOUSEMOVE, held.x, held.y);  // one step at once
        tick();
        tick();
        tick();
        EXPECT_EQ(line_of(first_char()), c.top);
        EXPECT_TRUE(screen_row(13).substr(1).starts_with(c.middle))
            << screen_row(13);  // below the top border
        EXPECT_EQ(line_of(cursor()), c.cursor_line);
        EXPECT_EQ(send_long(MLM_QUERYSEL, MPFROMSHORT(MLFQS_ANCHORSEL)),
                  send_long(MLM_CHARFROMLINE, MPFROMLONG(21)) + 4)
            << "the selection grows from where the drag began";
        mouse(WM_MOUSEMOVE, back.x, back.y);
        tick();
        EXPECT_EQ(line_of(first_char()), c.top) << "back within the text, the view stays";
        mouse(WM_MOUSEMOVE, held.x, held.y);
        mouse(WM_BUTTON1UP, held.x, held.y);
        const LONG top = line_of(first_char());
        tick();
        EXPECT_EQ(line_of(first_char()), top) << "released, nothing scrolls";
    }
}

TEST_F(EditControlTest, DoubleClickSelectsAWord) {
    load(
        "Gr\x81\xe1"
        "e an alle");
    POINTL pt = cell_point(3, 1);
    mouse(WM_BUTTON1DBLCLK, pt.x, pt.y);
    EXPECT_EQ(sel_min(), 0);
    EXPECT_EQ(sel_max(), 5);
    EXPECT_EQ(cursor(), 5);
}

TEST_F(EditControlTest, DoubleClickSelectsAWordWithStandIns) {
    load(
        "\xCF"
        "201E\xCF"
        "0141ód\xCF"
        "017A\xCF"
        "201C und");  // „Łódź“ und
    POINTL pt = cell_point(3, 1);
    mouse(WM_BUTTON1DBLCLK, pt.x, pt.y);
    EXPECT_EQ(sel_min(), 1);
    EXPECT_EQ(sel_max(), 5);
}

TEST_F(EditControlTest, WheelScrollsWithoutMovingTheCursor) {
    load(numbered_lines(100));
    POINTL pt = cell_point(5, 5);
    WinSendMsg(edit_, WM_MOUSEWHEEL, MPFROM2SHORT(USHORT(pt.x), USHORT(pt.y)), MPFROM2SHORT(USHORT(-3), 0));
    EXPECT_EQ(line_of(first_char()), 3);
    WinSendMsg(edit_, WM_MOUSEWHEEL, MPFROM2SHORT(USHORT(pt.x), USHORT(pt.y)), MPFROM2SHORT(USHORT(5), 0));
    EXPECT_EQ(first_char(), 0);
    EXPECT_EQ(cursor(), 0);
}

struct BarCase {
    const char* name;
    int col, row;     // the cell pressed
    LONG first_line;  // the top line afterwards
    // Listings show the case by its name.
    friend void PrintTo(const BarCase& c, std::ostream* os) { *os << c.name; }
};

class VerticalBar : public EditControlTest, public ::testing::WithParamInterface<BarCase> {};

TEST_P(VerticalBar, PressScrolls) {
    load(numbered_lines(100));  // 101 lines, 22 visible: the last page starts at line 79
    send(MLM_SETFIRSTCHAR, MPFROMLONG(ULONG(send_long(MLM_CHARFROMLINE, MPFROMLONG(10)))));
    click_cell(GetParam().col, GetParam().row);
    EXPECT_EQ(line_of(first_char()), GetParam().first_line);
    EXPECT_EQ(cursor(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cells, VerticalBar,
                         ::testing::Values(BarCase{"DownArrow", 79, 22, 11}, BarCase{"UpArrow", 79, 1, 9},
                                           BarCase{"TrackBelowTheThumb", 79, 20, 32},
                                           BarCase{"TrackAboveTheThumb", 79, 2, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The repeat timer's id, as the control starts it for a held press.
constexpr ULONG kRepeatTimer = 0x7E01;

TEST_F(EditControlTest, AHeldArrowRepeatsWhileThePointerStaysOnIt) {
    load(numbered_lines(100));
    POINTL down = cell_point(79, 22), away = cell_point(40, 10);
    auto tick = [this] { WinSendMsg(edit_, WM_TIMER, MPFROMSHORT(kRepeatTimer), MPVOID); };
    mouse(WM_BUTTON1DOWN, down.x, down.y);
    tick();
    tick();
    EXPECT_EQ(line_of(first_char()), 3);
    mouse(WM_MOUSEMOVE, away.x, away.y);
    tick();
    EXPECT_EQ(line_of(first_char()), 3);
    mouse(WM_MOUSEMOVE, down.x, down.y);
    tick();
    EXPECT_EQ(line_of(first_char()), 4);
    mouse(WM_BUTTON1UP, down.x, down.y);
    tick();
    EXPECT_EQ(line_of(first_char()), 4);
    EXPECT_EQ(pm::capture(), 0u);
    EXPECT_EQ(cursor(), 0);
}

TEST_F(EditControlTest, AHeldTrackPagesUntilTheThumbReachesThePointer) {
    load(numbered_lines(400));
    POINTL track = cell_point(79, 12);  // halfway down the track
    mouse(WM_BUTTON1DOWN, track.x, track.y);
    for (int i = 0; i < 40; ++i) WinSendMsg(edit_, WM_TIMER, MPFROMSHORT(kRepeatTimer), MPVOID);
    mouse(WM_BUTTON1UP, track.x, track.y);
    const LONG top = line_of(first_char());
    EXPECT_GT(top, 150);  // about half of the 379 lines the view can scroll
    EXPECT_LT(top, 230);
}

TEST_F(EditControlTest, DraggingTheThumbScrollsToWhereItIsDropped) {
    load(numbered_lines(100));
    POINTL thumb = cell_point(79, 2), bottom = cell_point(79, 21), top = cell_point(79, 2);
    mouse(WM_BUTTON1DOWN, thumb.x, thumb.y);
    mouse(WM_MOUSEMOVE, bottom.x, bottom.y);
    EXPECT_EQ(line_of(first_char()), 79);
    mouse(WM_MOUSEMOVE, top.x, top.y);
    mouse(WM_BUTTON1UP, top.x, top.y);
    EXPECT_EQ(first_char(), 0);
    EXPECT_EQ(pm::capture(), 0u);
}

TEST_F(EditControlTest, HorizontalBarScrollsSideways) {
    load(std::string(200, 'x') + "\r\nkurz");
    click_cell(78, 23);  // the right arrow
    click_cell(78, 23);
    POINTL pt = cell_point(1, 1);
    mouse(WM_BUTTON1DOWN, pt.x, pt.y);
    mouse(WM_BUTTON1UP, pt.x, pt.y);
    EXPECT_EQ(cursor(), 2);  // the first visible column is 2
    click_cell(1, 23);       // the left arrow
    click_cell(1, 23);
    click_cell(1, 1);
    EXPECT_EQ(cursor(), 0);
}

}  // namespace
}  // namespace mle_test
