// Display input as messages: mouse hit testing, capture, disabled windows, double clicks,
// paste, wheel and a new desktop size.
#include <gtest/gtest.h>

#include "pm/core/messages.h"
#include "pm/core/testing.h"
#include "tests/core/core_fixture.h"

using namespace core_test;
using Kind = pm::display::MouseEvent::Kind;

namespace {

// Feeds scripted terminal events in and checks the messages that come out: target window, message
// id, point and modifiers. SetUp lays out overlapping windows so that one cell can tell stacking,
// nesting and clipping apart. Most tests go through mouse_message, which pumps the queue until a
// mouse message appears and hands it back undispatched; paste and resize drain the queue and read
// the log instead.
class Input : public CoreTest {
protected:
    // Three windows on the 80 x 25 desktop (400 pixels high):
    // back: columns 0-19, rows 0-9; its child: columns 2-5, rows 1-2;
    // front: columns 10-29, rows 5-14, above back.
    void SetUp() override {
        CoreTest::SetUp();
        // y is the bottom edge counted upwards: 400 - 160 = 240, so the window reaches the top of
        // the desktop.
        back = make(HWND_DESKTOP, 0, 400 - 160, 160, 160);
        // Relative to back: the top edge is at 112 + 32 = 144, which is 16 pixels or one row below
        // back's top.
        child = make(back, 16, 160 - 48, 32, 32);
        front = make(HWND_DESKTOP, 80, 400 - 240, 160, 160);
    }
    // The mouse message that one event gives, or an empty record when none.
    QMSG mouse_message(pm::display::MouseEvent e) {
        then({e});
        QMSG q{};
        while (WinPeekMsg(hab_, &q, 0, 0, 0, PM_REMOVE)) {
            // The range takes in moves and the presses, releases and double clicks of buttons 1
            // and 2; the wheel's id is tested separately. Other messages, such as paints, are
            // dispatched so that the queue moves on.
            if ((q.msg >= WM_MOUSEMOVE && q.msg <= WM_BUTTON2DBLCLK) || q.msg == WM_MOUSEWHEEL) return q;
            WinDispatchMsg(hab_, &q);
        }
        return QMSG{};  // the event gave no message
    }
    HWND back = 0, child = 0, front = 0;
};

struct HitCase {
    const char* name;
    int col, row;
    int target;  // 0 back, 1 child, 2 front, -1 nothing
    LONG x, y;   // in the target's pixels
    friend void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }
};

class HitTest : public Input, public ::testing::WithParamInterface<HitCase> {};

// A cell stands for its centre pixel, made relative to the window's bottom-left corner. Cell (3,
// 2) is desktop point (28, 360); the child's corner is at (16, 352), which leaves (12, 8).
TEST_P(HitTest, FindsTheTopmostWindowAndItsPoint) {
    const HitCase& c = GetParam();
    const QMSG q = mouse_message(press_event(c.col, c.row));
    if (c.target < 0) {
        EXPECT_EQ(q.msg, 0u);
        return;
    }
    // Indexed by HitCase::target, so the order must match the numbers given there.
    const HWND expected[] = {back, child, front};
    EXPECT_EQ(q.hwnd, expected[c.target]);
    EXPECT_EQ(q.msg, ULONG(WM_BUTTON1DOWN));
    // The cast to SHORT keeps the sign, as a point can lie left of or below its window.
    EXPECT_EQ(SHORT(SHORT1FROMMP(q.mp1)), c.x);
    EXPECT_EQ(SHORT(SHORT2FROMMP(q.mp1)), c.y);
}

INSTANTIATE_TEST_SUITE_P(Cells, HitTest,
                         ::testing::Values(HitCase{"BackTopLeft", 0, 0, 0, 4, 152},
                                           HitCase{"Child", 3, 2, 1, 12, 8},
                                           HitCase{"FrontOverBack", 12, 6, 2, 20, 136},
                                           HitCase{"BackBesideFront", 9, 6, 0, 76, 56},
                                           HitCase{"Desktop", 50, 20, -1, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Input, APressRaisesAndActivatesItsTopLevelWindow) {
    // Starts with front active and on top, so the press has something to change.
    pm::activate(front);
    mouse_message(press_event(3, 2));  // in back's child
    EXPECT_EQ(pm::active_frame(), back);
    EXPECT_EQ(pm::testing::top_level_windows().front(), back);
    // Raised, back now covers the cell where front was on top.
    EXPECT_EQ(mouse_message(press_event(12, 6)).hwnd, back);
}

TEST_F(Input, CaptureTakesAllMouseInput) {
    pm::set_capture(child);
    const QMSG q = mouse_message(move_event(12, 6));
    EXPECT_EQ(q.hwnd, child);
    EXPECT_EQ(q.msg, ULONG(WM_MOUSEMOVE));
    // 100 on the desktop minus the child's left edge at 16 gives 84, far outside its 32 pixels:
    // capture delivers points beyond the window's edges.
    EXPECT_EQ(SHORT(SHORT1FROMMP(q.mp1)), 12 * 8 + 4 - 16);
    // Without capture, the same cell goes by hit testing again.
    pm::set_capture(0);
    EXPECT_EQ(mouse_message(move_event(12, 6)).hwnd, front);
}

TEST_F(Input, DisabledWindowsAndWindowsInsideThemGetNoMouse) {
    WinEnableWindow(back, FALSE);
    EXPECT_EQ(mouse_message(press_event(3, 2)).msg, 0u);  // the child of a disabled frame
    // Back is enabled again, so the next result depends on the child's own state.
    WinEnableWindow(back, TRUE);
    WinEnableWindow(child, FALSE);
    // The press does not fall through to back, although back lies under the child and is enabled.
    EXPECT_EQ(mouse_message(press_event(3, 2)).msg, 0u);
    EXPECT_EQ(mouse_message(press_event(0, 0)).hwnd, back);
}

struct ClickCase {
    const char* name;
    int second_col;
    std::uint64_t gap_ms;
    ULONG second;
    friend void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.name; }
};

class Clicks : public Input, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(Clicks, SecondPressIsADoubleClickOnlyOnTheSameCellSoonEnough) {
    const ClickCase& c = GetParam();
    EXPECT_EQ(mouse_message(press_event(0, 0)).msg, ULONG(WM_BUTTON1DOWN));
    EXPECT_EQ(mouse_message(release_event(0, 0)).msg, ULONG(WM_BUTTON1UP));
    // The clock is virtual, so the gap costs no real time and is the same on each run.
    terminal_->advance_clock(c.gap_ms);
    EXPECT_EQ(mouse_message(press_event(c.second_col, 0)).msg, c.second);
}

// On the same cell 200 ms is soon enough and 500 ms is not; one column away, even 100 ms gives a
// plain press.
INSTANTIATE_TEST_SUITE_P(Pairs, Clicks,
                         ::testing::Values(ClickCase{"Quick", 0, 200, WM_BUTTON1DBLCLK},
                                           ClickCase{"Slow", 0, 500, WM_BUTTON1DOWN},
                                           ClickCase{"Elsewhere", 1, 100, WM_BUTTON1DOWN}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Input, ThirdQuickPressStartsAgain) {
    // A double click uses up the press before it, so the third press is a first one again and not
    // a second double click.
    for (ULONG expected : {WM_BUTTON1DOWN, WM_BUTTON1DBLCLK, WM_BUTTON1DOWN})
        EXPECT_EQ(mouse_message(press_event(0, 0)).msg, expected);
}

TEST_F(Input, RightButtonAndWheel) {
    EXPECT_EQ(mouse_message(press_event(0, 0, 2)).msg, ULONG(WM_BUTTON2DOWN));
    EXPECT_EQ(mouse_message(release_event(0, 0, 2)).msg, ULONG(WM_BUTTON2UP));
    QMSG q = mouse_message(mouse_event(Kind::WheelDown, 0, 0, 0));
    EXPECT_EQ(q.msg, ULONG(WM_MOUSEWHEEL));
    // The sign of mp2's low word gives the direction: negative for down, positive for up.
    EXPECT_LT(SHORT(SHORT1FROMMP(q.mp2)), 0);
    q = mouse_message(mouse_event(Kind::WheelUp, 0, 0, 0));
    EXPECT_GT(SHORT(SHORT1FROMMP(q.mp2)), 0);
}

TEST_F(Input, ModifiersAndTheDesktopPointTravelWithTheMouse) {
    auto e = press_event(1, 0);
    e.modifiers = KC_SHIFT;
    const QMSG q = mouse_message(e);
    EXPECT_EQ(SHORT2FROMMP(q.mp2), KC_SHIFT);
    // ptl holds desktop pixels, whatever window is hit: column 1 gives 8 + 4 = 12 and row 0 gives
    // 400 - 8 = 392.
    EXPECT_EQ(q.ptl.x, 12);
    EXPECT_EQ(q.ptl.y, 392);
}

TEST_F(Input, PasteBecomesCharactersAtTheFocusWindow) {
    WinSetFocus(HWND_DESKTOP, child);
    then({test_support::paste_event("a\r\nb")});
    drain();
    std::vector<std::pair<USHORT, USHORT>> keys;  // character, virtual key
    // The low word of mp2 is the character, the high word the virtual key.
    for (const Seen& s : seen({WM_CHAR})) keys.emplace_back(USHORT(s.mp2 & 0xFFFF), USHORT(s.mp2 >> 16));
    EXPECT_EQ(seen({pm::WM_PASTETEXT}).size(), 1u);
    // Four pasted characters give three keys: the CR LF pair becomes one VK_NEWLINE.
    EXPECT_EQ(keys, (std::vector<std::pair<USHORT, USHORT>>{{'a', 0}, {'\r', VK_NEWLINE}, {'b', 0}}));
}

TEST_F(Input, NewDesktopSizeReachesEveryTopLevelWindow) {
    // Gets the first paints out of the way, so that those counted below come from the new size.
    drain();
    terminal_->resize(100, 30);
    then({test_support::resize_event(100, 30)});
    forget_seen();
    drain();
    const auto got = seen({pm::WM_DESKTOPSIZE});
    // Back and front each get one; the child is not told directly.
    ASSERT_EQ(got.size(), 2u);
    // 100 columns of 8 pixels and 30 rows of 16, packed as two shorts.
    EXPECT_EQ(got[0].mp1, ULONGFROMMP(MPFROM2SHORT(800, 480)));
    EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN), 800);
    EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN), 480);
    EXPECT_EQ(seen({WM_PAINT}).size(), 3u);  // everything again
}

}  // namespace
