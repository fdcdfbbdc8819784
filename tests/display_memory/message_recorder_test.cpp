// The message recorder on the running window system: sent and posted messages, classes and
// windows, and the failures of expected sequences.
#include "tests/support/message_recorder.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "pm/core/testing.h"
#include "tests/support/window_system_test.h"

using namespace test_support;

namespace {

constexpr ULONG kRelay = WM_USER + 1;  // posted; its handler sends kNested
constexpr ULONG kNested = WM_USER + 2;

// The nested send runs to its end before the default handling of kRelay, and it passes both
// parameters on. A recorder therefore sees kRelay first and kNested second, with equal parameters.
MRESULT relay_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == kRelay) WinSendMsg(hwnd, kNested, mp1, mp2);
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

// The window system on a memory terminal, with one window of class "Relay" and one of "Other".
class RecorderTest : public WindowSystemTest {
protected:
    // The base class goes first, because both registrations use its hab_. The classes must exist
    // before make() is called.
    void SetUp() override {
        WindowSystemTest::SetUp();
        WinRegisterClass(hab_, "Relay", relay_proc, 0, 0);
        WinRegisterClass(hab_, "Other", WinDefWindowProc, 0, 0);
    }
    HWND make(PCSZ class_name) {
        return WinCreateWindow(HWND_DESKTOP, class_name, "", 0, 0, 0, 80, 32, 0, HWND_TOP, 0, nullptr,
                               nullptr);
    }
    // Dispatches what is queued, then ends the loop.
    void dispatch_all() {
        // WM_QUIT lines up behind what is already posted, so WinGetMsg returns FALSE only after
        // those messages were dispatched. A message posted during the dispatching would land
        // behind it and stay in the queue.
        WinPostMsg(0, WM_QUIT, MPVOID, MPVOID);
        QMSG qmsg;
        while (WinGetMsg(hab_, &qmsg, 0, 0, 0)) WinDispatchMsg(hab_, &qmsg);
    }
};

}  // namespace

// The recorder is made before the window and by class name, as WM_CREATE arrives during
// WinCreateWindow, when no handle is known yet.
TEST_F(RecorderTest, TellsSentFromPostedAndSeesNestedSendsAsSent) {
    MessageRecorder recorder("Relay");
    const HWND relay = make("Relay");
    // Posted first but recorded later: the message waits in the queue until dispatch_all(), while
    // the WM_USER sent next reaches the window procedure at once.
    WinPostMsg(relay, kRelay, MPFROMLONG(7), MPVOID);
    WinSendMsg(relay, WM_USER, MPVOID, MPVOID);
    dispatch_all();
    expectSequence(recorder, {{WM_CREATE, sent},
                              {WM_USER, sent},
                              {kRelay, posted, MPFROMLONG(7)},
                              {kNested, sent, MPFROMLONG(7)}});
}

TEST_F(RecorderTest, RecordsOnlyItsClassOrWindowAndOnlyTheMessagesAsked) {
    // This window must exist before the recorder that takes its handle; the window of class
    // "Other" comes after by_class so that its WM_CREATE is caught.
    const HWND first = make("Relay");
    MessageRecorder by_class("Other");
    MessageRecorder by_window(first);
    by_window.only({WM_USER});
    const HWND other = make("Other");
    WinSendMsg(first, WM_USER, MPVOID, MPVOID);
    WinSendMsg(first, WM_USER + 5, MPVOID, MPVOID);
    WinSendMsg(other, WM_USER + 6, MPVOID, MPVOID);
    // The strict match holds only because only() drops WM_USER + 5, which goes to the same window.
    expectSequence(by_window, {{WM_USER, sent}}, Match::Strict);
    // Without this the loop below would also pass on an empty record.
    ASSERT_FALSE(by_class.messages().empty());
    for (const RecordedMessage& m : by_class.messages()) EXPECT_EQ(m.hwnd, other);
    // An entry without sent or posted leaves open how the message came.
    expectSequence(by_class, {WM_CREATE, WM_USER + 6});
}

TEST_F(RecorderTest, WrongOrderFailsWithNamesOfTheMessages) {
    const HWND relay = make("Relay");
    MessageRecorder recorder(relay);
    recorder.only({kRelay, kNested});
    WinPostMsg(relay, kRelay, MPVOID, MPVOID);
    dispatch_all();
    // kRelay is recorded as number 0 and the kNested sent by its handler as number 1. After
    // kNested has matched, no kRelay follows, and the failure lists the record with numbers, kinds
    // and names.
    EXPECT_NONFATAL_FAILURE(expectSequence(recorder, {{kNested, sent}, {kRelay, posted}}),
                            "   1 sent   WM_USER+2");
    // The message is there but was posted, so the kind alone is enough to refuse it.
    EXPECT_NONFATAL_FAILURE(expectSequence(recorder, {{kRelay, sent}}), "WM_USER+1 sent does not come");
}

TEST_F(RecorderTest, StrictMatchRefusesMessagesBetween) {
    // The window is made before its recorder, which keeps the messages of its creation out of the
    // record; they would shift the numbers that the strict failures name.
    const HWND relay = make("Relay");
    MessageRecorder recorder(relay);
    WinSendMsg(relay, WM_USER, MPVOID, MPVOID);
    WinSendMsg(relay, WM_USER + 3, MPVOID, MPVOID);
    WinSendMsg(relay, WM_USER + 4, MPVOID, MPVOID);
    // The default match skips WM_USER + 3, which lies between the two.
    expectSequence(recorder, {WM_USER, WM_USER + 4});
    // Numbers count from 0: number 1 is WM_USER + 3, where the strict list wants WM_USER + 4.
    EXPECT_NONFATAL_FAILURE(expectSequence(recorder, {WM_USER, WM_USER + 4}, Match::Strict),
                            "message 1 should be WM_USER+4");
    // Here both entries match, and the record still has number 2, WM_USER + 4, left over. A strict
    // match has to use up the whole record too.
    EXPECT_NONFATAL_FAILURE(expectSequence(recorder, {WM_USER, WM_USER + 3}, Match::Strict),
                            "message 2 was not expected");
}

// The observer is a global pointer, set while a recorder lives. It must be null again after the
// block, or later messages would go to a destroyed recorder.
TEST_F(RecorderTest, EndsObservingWithTheLastRecorder) {
    {
        MessageRecorder recorder("Relay");
        EXPECT_NE(pm::testing::message_observer, nullptr);
    }
    EXPECT_EQ(pm::testing::message_observer, nullptr);
}
