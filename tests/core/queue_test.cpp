// The message queue: sending and posting, the fetch order, nested loops, WM_QUIT and shutdown.
#include <gtest/gtest.h>

#include "pm/core/testing.h"
#include "tests/core/core_fixture.h"

using namespace core_test;

namespace {

constexpr ULONG kA = WM_USER + 1, kB = WM_USER + 2, kC = WM_USER + 3, kNested = WM_USER + 9;

class Queue : public CoreTest {};

TEST_F(Queue, SentMessagesRunAtOncePostedOnesInOrderWhenFetched) {
    HWND w = make(HWND_DESKTOP, 0, 0, 80, 32, 0);
    on(w, [](HWND h, ULONG msg, MPARAM mp1, MPARAM mp2) -> MRESULT {
        if (msg == kA) return MRFROMLONG(42);
        return WinDefWindowProc(h, msg, mp1, mp2);
    });
    WinPostMsg(w, kB, MPFROMLONG(1), MPVOID);
    EXPECT_EQ(LONGFROMMR(WinSendMsg(w, kA, MPVOID, MPVOID)), 42);
    WinPostMsg(w, kC, MPFROMLONG(2), MPVOID);
    // kB was posted before the send and still has not run: a post waits for a fetch, while a send
    // calls the procedure directly.
    EXPECT_EQ(seen({kA, kB, kC}), (std::vector<Seen>{{w, kA, 0, 0}}));
    drain();
    EXPECT_EQ(seen({kA, kB, kC}), (std::vector<Seen>{{w, kA, 0, 0}, {w, kB, 1, 0}, {w, kC, 2, 0}}));
}

TEST_F(Queue, PostingToAWindowThatDoesNotExistFails) {
    EXPECT_FALSE(WinPostMsg(0xDEAD, kA, MPVOID, MPVOID));
    // A send has no separate failure result: null here looks the same as a procedure that answered
    // 0.
    EXPECT_EQ(WinSendMsg(0xDEAD, kA, MPVOID, MPVOID), nullptr);
}

TEST_F(Queue, PostedMessagesComeBeforePaintingAndPaintingBeforeTimers) {
    HWND w = make(HWND_DESKTOP, 0, 0, 80, 32);
    // Takes the painting that creation caused out of the way, so that the WM_PAINT expected below
    // comes from WinInvalidateRect.
    drain();
    WinStartTimer(hab_, w, 7, 10);
    // 50 ms are five periods of the 10 ms timer, yet one WM_TIMER is expected, because missed
    // periods do not add up.
    terminal_->advance_clock(50);
    WinInvalidateRect(w, nullptr, FALSE);
    // Posted last but expected first: the order comes from the kind of message, not from the order
    // in which the three became ready.
    WinPostMsg(w, kA, MPVOID, MPVOID);
    forget_seen();
    drain();
    const auto got = seen({kA, WM_PAINT, WM_TIMER});
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].msg, kA);
    EXPECT_EQ(got[1].msg, WM_PAINT);
    EXPECT_EQ(got[2].msg, WM_TIMER);
}

TEST_F(Queue, NestedLoopDispatchesWhatWasPostedBeforeIt) {
    HWND w = make(HWND_DESKTOP, 0, 0, 80, 32, 0);
    std::vector<ULONG> order;
    on(w, [&](HWND h, ULONG msg, MPARAM mp1, MPARAM mp2) -> MRESULT {
        if (msg == kNested) {
            // A modal loop of its own that ends when kC arrives.
            order.push_back(kNested);
            QMSG q;
            // This loop reads the same queue as any outer one, so it takes the messages that were
            // posted before the send that started it.
            while (WinGetMsg(hab_, &q, 0, 0, 0)) {
                WinDispatchMsg(hab_, &q);
                // Checked after the dispatch, so kC still reaches the handler and is noted before
                // the loop ends.
                if (q.msg == kC) break;
            }
            // 0 marks the end of the inner loop; its place after kC shows that all three messages
            // ran inside the send.
            order.push_back(0);
            return nullptr;
        }
        if (msg == kA || msg == kB || msg == kC) order.push_back(msg);
        return WinDefWindowProc(h, msg, mp1, mp2);
    });
    WinPostMsg(w, kA, MPVOID, MPVOID);
    WinPostMsg(w, kB, MPVOID, MPVOID);
    WinPostMsg(w, kC, MPVOID, MPVOID);
    WinSendMsg(w, kNested, MPVOID, MPVOID);
    EXPECT_EQ(order, (std::vector<ULONG>{kNested, kA, kB, kC, 0}));
}

TEST_F(Queue, GetMsgAnswersFalseForQuitAndTheLoopGoesOnAfterwards) {
    HWND w = make(HWND_DESKTOP, 0, 0, 80, 32, 0);
    WinPostMsg(w, WM_CLOSE, MPVOID, MPVOID);  // WinDefWindowProc posts WM_QUIT
    // The quit is not in the queue yet: it is posted when WM_CLOSE is dispatched below. kA
    // therefore stands before it, and the fetches give WM_CLOSE, kA, WM_QUIT.
    WinPostMsg(w, kA, MPVOID, MPVOID);
    QMSG q;
    ASSERT_TRUE(WinGetMsg(hab_, &q, 0, 0, 0));
    EXPECT_EQ(q.msg, ULONG(WM_CLOSE));
    WinDispatchMsg(hab_, &q);
    ASSERT_TRUE(WinGetMsg(hab_, &q, 0, 0, 0));
    EXPECT_EQ(q.msg, kA);
    EXPECT_FALSE(WinGetMsg(hab_, &q, 0, 0, 0));
    // The message is filled in although the answer is FALSE, so a caller can tell what ended its
    // loop.
    EXPECT_EQ(q.msg, ULONG(WM_QUIT));
    WinPostMsg(w, kB, MPVOID, MPVOID);
    // That fetch used up the quit; it leaves no lasting state that would end later loops.
    ASSERT_TRUE(WinGetMsg(hab_, &q, 0, 0, 0));
    EXPECT_EQ(q.msg, kB);
}

TEST_F(Queue, FiltersLeaveOtherMessagesWaiting) {
    HWND a = make(HWND_DESKTOP, 0, 0, 8, 16, 0);
    HWND b = make(HWND_DESKTOP, 0, 0, 8, 16, 0);
    HWND child = make(b, 0, 0, 8, 16, 0);
    WinPostMsg(a, kA, MPVOID, MPVOID);
    WinPostMsg(child, kB, MPVOID, MPVOID);
    WinPostMsg(b, kC, MPVOID, MPVOID);
    QMSG q;
    // kA is the oldest message but belongs to a, so the window filter passes over it and takes kB,
    // which was posted to b's child.
    ASSERT_TRUE(WinPeekMsg(hab_, &q, b, 0, 0, PM_REMOVE));  // the window and the ones inside it
    EXPECT_EQ(q.msg, kB);
    // The id range from kC to kC skips the older kA. PM_NOREMOVE leaves kC in its place, so the
    // unfiltered peeks below give kA first and then kC again.
    ASSERT_TRUE(WinPeekMsg(hab_, &q, 0, kC, kC, PM_NOREMOVE));
    EXPECT_EQ(q.msg, kC);
    ASSERT_TRUE(WinPeekMsg(hab_, &q, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(q.msg, kA);
    ASSERT_TRUE(WinPeekMsg(hab_, &q, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(q.msg, kC);
}

// Input read in one burst is routed one event at a time, as each is taken: a key that moves the
// focus sends the keys after it to the new focus, and a click that makes a window capture the
// mouse sends what follows to that window.
TEST_F(Queue, InputIsRoutedWhenItIsTakenNotWhenItIsRead) {
    // The terminal is 640 x 400 pels in cells of 8 x 16, with y counted from the bottom. Both
    // windows touch the top edge: a covers columns 0 to 19 and b columns 20 to 39, each in the top
    // ten rows.
    HWND a = make(HWND_DESKTOP, 0, 400 - 160, 160, 160);
    HWND b = make(HWND_DESKTOP, 160, 400 - 160, 160, 160);
    on(a, [&](HWND h, ULONG msg, MPARAM mp1, MPARAM mp2) -> MRESULT {
        // Runs while 'x' is dispatched, when 'y' and 'z' have already been handed over in the same
        // burst; they must still go to b.
        if (msg == WM_CHAR && SHORT1FROMMP(mp2) == 'x') WinSetFocus(HWND_DESKTOP, b);
        // The release comes at column 30, which lies over b; the capture is what brings it to a.
        if (msg == WM_BUTTON1DOWN) pm::set_capture(h);
        return WinDefWindowProc(h, msg, mp1, mp2);
    });
    WinSetFocus(HWND_DESKTOP, a);
    then({character_key('x'), character_key('y'), character_key('z'), press_event(2, 2),
          release_event(30, 2)});
    drain();
    std::vector<std::pair<HWND, ULONG>> got;
    for (const Seen& m : seen({WM_CHAR, WM_BUTTON1DOWN, WM_BUTTON1UP})) got.emplace_back(m.hwnd, m.msg);
    EXPECT_EQ(got, (std::vector<std::pair<HWND, ULONG>>{
                       {a, WM_CHAR}, {b, WM_CHAR}, {b, WM_CHAR}, {a, WM_BUTTON1DOWN}, {a, WM_BUTTON1UP}}));
}

// Input that a filter leaves out waits in the queue unrouted, and everything typed after it
// waits behind it; taken later, it goes to the focus of that moment.
TEST_F(Queue, InputAFilterLeavesOutWaitsAndGoesToTheFocusWhenTaken) {
    HWND a = make(HWND_DESKTOP, 0, 0, 80, 32);
    HWND b = make(HWND_DESKTOP, 80, 0, 80, 32);
    WinSetFocus(HWND_DESKTOP, a);
    drain();
    then({character_key('1'), character_key('2')});
    QMSG q;
    EXPECT_FALSE(WinPeekMsg(hab_, &q, b, 0, 0, PM_REMOVE));    // a's key is left out ...
    EXPECT_FALSE(WinPeekMsg(hab_, &q, 0, kA, kA, PM_REMOVE));  // ... and no key is a kA
    ASSERT_TRUE(WinPeekMsg(hab_, &q, 0, 0, 0, PM_NOREMOVE));   // looked at, not taken
    EXPECT_EQ(q.hwnd, a);
    // Both keys are still there: the two filtered peeks dropped nothing, and the look with
    // PM_NOREMOVE took nothing.
    EXPECT_EQ(pm::testing::queued_messages(), 2u);
    // The peek above named a as the target of '1', but that did not bind the key: once the focus
    // has moved, both keys go to b.
    WinSetFocus(HWND_DESKTOP, b);
    for (const char ch : {'1', '2'}) {
        ASSERT_TRUE(WinGetMsg(hab_, &q, 0, 0, 0));
        EXPECT_EQ(q.hwnd, b);
        EXPECT_EQ(q.msg, ULONG(WM_CHAR));
        EXPECT_EQ(SHORT1FROMMP(q.mp2), ch);
    }
}

TEST_F(Queue, ATimerTheFilterLeavesOutDoesNotEndTheWait) {
    HWND w = make(HWND_DESKTOP, 0, 0, 8, 16, 0);
    WinStartTimer(hab_, w, 1, 10);
    // Makes the timer due before the fetch begins, the case in which a wait limited by the next
    // timer would return at once, again and again.
    terminal_->advance_clock(10);
    WinSetFocus(HWND_DESKTOP, w);
    // The key comes to a wait without a timeout; a spinning loop gets it only after 100 polls.
    int polls = 0;
    terminal_->set_input_source([&polls](pm::display::MemoryTerminal&, std::optional<std::uint64_t> timeout) {
        std::vector<pm::display::InputEvent> events;
        // A call with a timeout is counted and gets no input until the count passes 100, so a
        // wrong wait ends in a failed expectation instead of a hang.
        if (!timeout || ++polls > 100) events.emplace_back(character_key('k'));
        return events;
    });
    QMSG q;
    ASSERT_TRUE(WinGetMsg(hab_, &q, 0, WM_CHAR, WM_CHAR));
    EXPECT_EQ(q.msg, ULONG(WM_CHAR));
    // No call carried a timeout, so the timer that the filter excludes did not limit the wait.
    EXPECT_EQ(polls, 0);
}

struct ShutdownCase {
    const char* name;
    bool cancel;
    // Passed on to WinCancelShutdown: FALSE refuses just the request already made, TRUE the later
    // ones too. It has no effect when cancel is false.
    BOOL always;
    bool second_quit;  // a second shutdown request still ends the loop
    friend void PrintTo(const ShutdownCase& c, std::ostream* os) { *os << c.name; }
};

class Shutdown : public CoreTest, public ::testing::WithParamInterface<ShutdownCase> {};

TEST_P(Shutdown, CancellingKeepsOrDropsLaterRequests) {
    const ShutdownCase& c = GetParam();
    // No window exists yet, so this first request leaves no WM_SAVEAPPLICATION in the record.
    then({pm::display::ShutdownEvent{}});
    QMSG q;
    ASSERT_FALSE(WinGetMsg(hab_, &q, 0, 0, 0));
    EXPECT_EQ(q.msg, ULONG(WM_QUIT));
    if (c.cancel) WinCancelShutdown(hmq_, c.always);
    HWND w = make(HWND_DESKTOP, 0, 0, 8, 16, 0);
    then({pm::display::ShutdownEvent{}});
    then({pm::display::KeyEvent{}});  // something to fetch when the request is ignored
    WinSetFocus(HWND_DESKTOP, w);
    const BOOL got = WinGetMsg(hab_, &q, 0, 0, 0);
    // With CancelledAlways the second request is dropped and the fetch answers TRUE with something
    // else; in the other two cases it answers FALSE again.
    EXPECT_EQ(got == FALSE, c.second_quit);
    // Each request, refused or not, first lets the top-level windows keep their work.
    const auto saves = seen({WM_SAVEAPPLICATION});
    // w was made after the first request, so the one message belongs to the second, and it is
    // expected even when that request is refused.
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].hwnd, w);
}

INSTANTIATE_TEST_SUITE_P(Requests, Shutdown,
                         ::testing::Values(ShutdownCase{"NotCancelled", false, FALSE, true},
                                           ShutdownCase{"CancelledOnce", true, FALSE, true},
                                           ShutdownCase{"CancelledAlways", true, TRUE, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Queue, CancellingTakesBackAShutdownQuitStillWaiting) {
    then({pm::display::ShutdownEvent{}, pm::display::ShutdownEvent{}});
    HWND w = make(HWND_DESKTOP, 0, 0, 8, 16, 0);
    WinSetFocus(HWND_DESKTOP, w);
    QMSG q;
    ASSERT_FALSE(WinGetMsg(hab_, &q, 0, 0, 0));
    // The second request came in the same burst as the first. Unless it is withdrawn here, the
    // next fetch would answer FALSE for it instead of giving kA.
    WinCancelShutdown(hmq_, TRUE);
    WinPostMsg(w, kA, MPVOID, MPVOID);
    ASSERT_TRUE(WinGetMsg(hab_, &q, 0, 0, 0));
    EXPECT_EQ(q.msg, kA);
}

TEST_F(Queue, HangUpPostsOneQuitAndWaitingNeverBlocksAfterwards) {
    then({pm::display::HangupEvent{}, pm::display::HangupEvent{}});
    QMSG q;
    EXPECT_FALSE(WinGetMsg(hab_, &q, 0, 0, 0));
    EXPECT_TRUE(pm::terminal_lost());
    // Counted after the loss, so that the comparison at the end covers just the fetches made
    // without a terminal.
    const auto waits = terminal_->input_waits();
    HWND w = make(HWND_DESKTOP, 0, 0, 8, 16, 0);
    // A timer 1000 ms away would normally make an idle fetch wait; here the loop has to end
    // without waiting for it.
    WinStartTimer(hab_, w, 1, 1000);
    WinPostMsg(w, kA, MPVOID, MPVOID);
    EXPECT_TRUE(WinGetMsg(hab_, &q, 0, 0, 0));  // what is queued still comes
    EXPECT_EQ(q.msg, kA);
    WinDispatchMsg(hab_, &q);
    while (WinGetMsg(hab_, &q, 0, 0, 0)) WinDispatchMsg(hab_, &q);  // painting, then the end
    EXPECT_EQ(q.msg, ULONG(WM_QUIT));
    EXPECT_EQ(terminal_->input_waits(), waits);
}

TEST_F(Queue, AcceleratorHookSeesKeysBeforeGetMsgReturnsThem) {
    HWND w = make(HWND_DESKTOP, 0, 0, 8, 16, 0);
    WinSetFocus(HWND_DESKTOP, w);
    // The hook rewrites the message in place and answers true when it has done so: 'x' becomes
    // WM_COMMAND with id 100, while 'y' stays a WM_CHAR.
    pm::hooks().translate_accelerator = [](QMSG& msg) {
        if (CHAR1FROMMP(msg.mp2) != 'x') return false;
        msg.msg = WM_COMMAND;
        msg.mp1 = MPFROMSHORT(100);
        msg.mp2 = MPFROM2SHORT(CMDSRC_ACCELERATOR, FALSE);
        return true;
    };
    then({character_key('x'), character_key('y')});
    QMSG q;
    ASSERT_TRUE(WinGetMsg(hab_, &q, 0, 0, 0));
    EXPECT_EQ(q.msg, ULONG(WM_COMMAND));
    ASSERT_TRUE(WinGetMsg(hab_, &q, 0, 0, 0));
    EXPECT_EQ(q.msg, ULONG(WM_CHAR));
    // The hook is kept outside the fixture, so it is removed here lest it translate keys in a
    // later test.
    pm::hooks().translate_accelerator = nullptr;
}

TEST_F(Queue, TheWholeSystemStartsAndEndsSeveralTimesInOneProcess) {
    for (int run = 0; run < 3; ++run) {
        HWND w = make(HWND_DESKTOP, 0, 0, 80, 32);
        ASSERT_TRUE(WinIsWindow(hab_, w));
        // Left unfetched on purpose, so that the restart has a waiting message to discard.
        WinPostMsg(w, kA, MPVOID, MPVOID);
        restart();
        // A handle from the ended run must not name a window in the new one.
        EXPECT_FALSE(WinIsWindow(hab_, w));
        EXPECT_EQ(pm::testing::queued_messages(), 0u);
    }
}

}  // namespace
