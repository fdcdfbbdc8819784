// Timers on the virtual clock: when they fire, that they do not pile up, restarting and stopping.
#include <gtest/gtest.h>

#include "tests/core/core_fixture.h"

using namespace core_test;

namespace {

class Timers : public CoreTest {
protected:
    // Runs the loop until the clock has reached ms and what is due then has been handled;
    // returns the timer ids seen so far.
    std::vector<ULONG> ticks_until(std::uint64_t ms) {
        QMSG q;
        while (true) {
            drain();
            if (terminal_->now_ms() >= ms || !WinGetMsg(hab_, &q, 0, 0, 0)) break;
            WinDispatchMsg(hab_, &q);
        }
        std::vector<ULONG> ids;
        for (const Seen& s : seen({WM_TIMER})) ids.push_back(s.mp1);
        return ids;
    }
};

TEST_F(Timers, FireWhenDueOnTheVirtualClock) {
    HWND w = make(HWND_DESKTOP, 0, 0, 8, 16, 0);
    EXPECT_EQ(WinStartTimer(hab_, w, 14, 200), 14u);
    EXPECT_EQ(ticks_until(1000), (std::vector<ULONG>{14, 14, 14, 14, 14}));
    for (const Seen& s : seen({WM_TIMER})) EXPECT_EQ(s.hwnd, w);
}

TEST_F(Timers, ABusyProgramGetsOneTickNotAPile) {
    HWND w = make(HWND_DESKTOP, 0, 0, 8, 16, 0);
    WinStartTimer(hab_, w, 1, 200);
    terminal_->advance_clock(1000);  // five periods pass while the program is busy
    drain();
    EXPECT_EQ(seen({WM_TIMER}).size(), 1u);
}

TEST_F(Timers, TimersWaitForAnEmptyQueue) {
    HWND w = make(HWND_DESKTOP, 0, 0, 8, 16, 0);
    WinStartTimer(hab_, w, 1, 10);
    terminal_->advance_clock(10);
    WinPostMsg(w, WM_USER, MPVOID, MPVOID);
    drain();
    const auto got = seen({WM_USER, WM_TIMER});
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].msg, ULONG(WM_USER));
    EXPECT_EQ(got[1].msg, ULONG(WM_TIMER));
}

TEST_F(Timers, EarliestDueFiresFirst) {
    HWND w = make(HWND_DESKTOP, 0, 0, 8, 16, 0);
    WinStartTimer(hab_, w, 1, 250);
    WinStartTimer(hab_, w, 2, 100);
    EXPECT_EQ(ticks_until(300), (std::vector<ULONG>{2, 2, 1, 2}));
}

TEST_F(Timers, RestartingReplacesTheTimer) {
    HWND w = make(HWND_DESKTOP, 0, 0, 8, 16, 0);
    WinStartTimer(hab_, w, 1, 100);
    terminal_->advance_clock(90);
    WinStartTimer(hab_, w, 1, 100);  // due at 190 now, and only once per period
    QMSG q;
    for (ULONG due : {190u, 290u}) {
        ASSERT_TRUE(WinGetMsg(hab_, &q, 0, 0, 0));
        EXPECT_EQ(q.msg, ULONG(WM_TIMER));
        EXPECT_EQ(q.time, due);
    }
}

TEST_F(Timers, StoppedAndDestroyedWindowsTimersAreGone) {
    HWND a = make(HWND_DESKTOP, 0, 0, 8, 16, 0);
    HWND b = make(HWND_DESKTOP, 0, 0, 8, 16, 0);
    WinStartTimer(hab_, a, 1, 100);
    WinStartTimer(hab_, b, 2, 100);
    EXPECT_TRUE(WinStopTimer(hab_, a, 1));
    EXPECT_FALSE(WinStopTimer(hab_, a, 1));
    WinDestroyWindow(b);
    terminal_->advance_clock(500);
    drain();
    EXPECT_TRUE(seen({WM_TIMER}).empty());
}

TEST_F(Timers, TheLoopWaitsExactlyUntilTheNextTimer) {
    HWND w = make(HWND_DESKTOP, 0, 0, 8, 16, 0);
    WinStartTimer(hab_, w, 1, 250);
    QMSG q;
    ASSERT_TRUE(WinGetMsg(hab_, &q, 0, 0, 0));
    EXPECT_EQ(q.msg, ULONG(WM_TIMER));
    EXPECT_EQ(terminal_->now_ms(), 250u);
}

}  // namespace
