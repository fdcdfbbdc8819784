// Keyboard focus and activation: message order, destruction, restoring a frame's last focus.
#include <gtest/gtest.h>

#include "pm/core/testing.h"
#include "tests/core/core_fixture.h"

using namespace core_test;

namespace {

// Checks who holds the keyboard focus and which top-level window is active as focus moves, windows
// die and keys arrive. The tests build small window trees, move the focus, clear the log and
// compare the exact messages that follow. Keys come from the scripted input and are fetched with
// next, which leaves the dispatching to the test.
class Focus : public CoreTest {};

TEST_F(Focus, LosingWindowHearsFirstThenTheGainingOne) {
    HWND frame = make(HWND_DESKTOP, 0, 0, 160, 64);
    HWND a = make(frame, 0, 0, 8, 16);
    HWND b = make(frame, 8, 0, 8, 16);
    WinSetFocus(HWND_DESKTOP, a);
    forget_seen();
    EXPECT_TRUE(WinSetFocus(HWND_DESKTOP, b));
    // mp1 names the other window of the pair and mp2 is FALSE for the loser, TRUE for the gainer.
    EXPECT_EQ(seen({WM_SETFOCUS}),
              (std::vector<Seen>{{a, WM_SETFOCUS, ULONG(b), FALSE}, {b, WM_SETFOCUS, ULONG(a), TRUE}}));
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), b);
    forget_seen();
    WinSetFocus(HWND_DESKTOP, b);  // already there: nothing
    EXPECT_TRUE(seen({WM_SETFOCUS}).empty());
}

TEST_F(Focus, FocusMakesItsFrameActive) {
    HWND one = make(HWND_DESKTOP, 0, 0, 160, 64);
    HWND two = make(HWND_DESKTOP, 0, 0, 160, 64);
    HWND inside_one = make(one, 0, 0, 8, 16);
    WinSetFocus(HWND_DESKTOP, two);
    EXPECT_EQ(pm::active_frame(), two);
    forget_seen();
    WinSetFocus(HWND_DESKTOP, inside_one);
    EXPECT_EQ(pm::active_frame(), one);
    // The same pattern as WM_SETFOCUS with the parameters swapped: mp1 is the flag and mp2 the
    // other frame.
    EXPECT_EQ(seen({WM_ACTIVATE}), (std::vector<Seen>{{two, WM_ACTIVATE, FALSE, ULONG(one)},
                                                      {one, WM_ACTIVATE, TRUE, ULONG(two)}}));
    EXPECT_EQ(pm::testing::top_level_windows().front(), one);  // raised
}

TEST_F(Focus, DestroyingTheFocusWindowTellsItAndLeavesNoFocus) {
    HWND frame = make(HWND_DESKTOP, 0, 0, 160, 64);
    HWND a = make(frame, 0, 0, 8, 16);
    WinSetFocus(HWND_DESKTOP, a);
    forget_seen();
    WinDestroyWindow(a);
    // The window hears of the loss while it still exists, before WM_DESTROY; mp1 is 0 because no
    // window gains the focus.
    EXPECT_EQ(seen({WM_SETFOCUS, WM_DESTROY}),
              (std::vector<Seen>{{a, WM_SETFOCUS, 0, FALSE}, {a, WM_DESTROY, 0, 0}}));
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), 0u);
}

TEST_F(Focus, ActivatingAFrameRestoresItsLastFocus) {
    HWND one = make(HWND_DESKTOP, 0, 0, 160, 64);
    HWND edit = make(one, 0, 0, 8, 16);
    HWND two = make(HWND_DESKTOP, 0, 0, 160, 64);
    HWND field = make(two, 0, 0, 8, 16);
    WinSetFocus(HWND_DESKTOP, edit);
    WinSetFocus(HWND_DESKTOP, field);
    // The focus is in two's field now, so edit can come back only from what was remembered for
    // one.
    pm::activate(one);
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), edit);
    pm::activate(two);
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), field);
}

TEST_F(Focus, DestroyingTheActiveDialogActivatesItsOwnersFrame) {
    HWND frame = make(HWND_DESKTOP, 0, 0, 160, 64);
    HWND client = make(frame, 0, 0, 160, 48);
    HWND edit = make(client, 0, 0, 160, 32);
    make(HWND_DESKTOP, 0, 0, 16, 16);  // another top-level window, not the owner
    WinSetFocus(HWND_DESKTOP, edit);
    // The owner is the client, not the frame, so activation has to climb from the owner to its
    // top-level window.
    HWND dialog = make(HWND_DESKTOP, 0, 0, 80, 32, WS_VISIBLE, 0, client);
    HWND button = make(dialog, 0, 0, 16, 16);
    WinSetFocus(HWND_DESKTOP, button);
    WinDestroyWindow(dialog);
    EXPECT_EQ(pm::active_frame(), frame);
    // The frame also gets back the focus it had before the dialog opened.
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), edit);
}

TEST_F(Focus, KeysGoToTheFocusWindowOrElseTheActiveFrame) {
    HWND frame = make(HWND_DESKTOP, 0, 0, 160, 64);
    HWND edit = make(frame, 0, 0, 8, 16);
    pm::activate(frame);
    // Takes the focus away while the frame stays active, which leaves the frame as the key's
    // target.
    WinSetFocus(HWND_DESKTOP, 0);
    then({character_key('a')});
    QMSG q = next(WM_CHAR);
    EXPECT_EQ(q.hwnd, frame);
    WinSetFocus(HWND_DESKTOP, edit);
    pm::display::KeyEvent key = virtual_key(VK_F3);
    key.repeat = 2;
    key.scancode = 0x3D;
    then({key});
    q = next(WM_CHAR);
    EXPECT_EQ(q.hwnd, edit);
    EXPECT_EQ(SHORT1FROMMP(q.mp1), KC_VIRTUALKEY);
    // The high word of mp1 carries the repeat count in its low byte and the scan code in its high
    // byte.
    EXPECT_EQ(CHAR3FROMMP(q.mp1), 2);
    EXPECT_EQ(CHAR4FROMMP(q.mp1), 0x3D);
    EXPECT_EQ(SHORT2FROMMP(q.mp2), VK_F3);
}

TEST_F(Focus, KeysTypedAheadFollowTheFocusTheyFind) {
    HWND frame = make(HWND_DESKTOP, 0, 0, 160, 64);
    HWND a = make(frame, 0, 0, 8, 16);
    HWND b = make(frame, 8, 0, 8, 16);
    WinSetFocus(HWND_DESKTOP, a);
    on(a, [&](HWND h, ULONG msg, MPARAM mp1, MPARAM mp2) -> MRESULT {
        if (msg == WM_CHAR) WinSetFocus(HWND_DESKTOP, b);  // the first key opens something new
        return WinDefWindowProc(h, msg, mp1, mp2);
    });
    // The second key's window must be chosen when the key is fetched; chosen at reading time, both
    // keys would go to a.
    then({character_key('1'), character_key('2')});  // both in one read
    for (int i = 0; i < 2; ++i) {
        QMSG q = next(WM_CHAR);
        // Dispatching before the next fetch is essential: it runs a's handler, which moves the
        // focus to b.
        WinDispatchMsg(hab_, &q);
    }
    std::vector<HWND> got;
    for (const Seen& s : seen({WM_CHAR})) got.push_back(s.hwnd);
    EXPECT_EQ(got, (std::vector<HWND>{a, b}));
}

}  // namespace
