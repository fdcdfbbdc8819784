// The message recorder on the running window system: its marks (sent, posted, parent,
// defwinproc, optional), classes, windows and procedures, and the failures of sequences.
#include "tests/support/message_recorder.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "pm/core/testing.h"
#include "tests/support/window_system_test.h"

using namespace test_support;

namespace {

constexpr ULONG kRelay = WM_USER + 1;  // posted; its handler sends kNested
constexpr ULONG kNested = WM_USER + 2;

// The nested send happens while the posted message is still being handled, so a recorder has to
// mark it as sent in the middle of a posted one. Every message, kRelay included, then goes on to
// the default procedure.
MRESULT relay_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == kRelay) WinSendMsg(hwnd, kNested, mp1, mp2);
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

// The window system on a memory terminal, with windows of class "Relay" and "Other".
class RecorderTest : public WindowSystemTest {
protected:
    void SetUp() override {
        // The base fixture must run first: registering the classes needs the running window system
        // and hab_.
        WindowSystemTest::SetUp();
        WinRegisterClass(hab_, "Relay", relay_proc, 0, 0);
        WinRegisterClass(hab_, "Other", WinDefWindowProc, 0, 0);
    }
    HWND make(PCSZ class_name, HWND parent = HWND_DESKTOP, HWND owner = 0) {
        return WinCreateWindow(parent, class_name, "", 0, 0, 0, 80, 32, owner, HWND_TOP, 0, nullptr, nullptr);
    }
    // Dispatches what is queued, then ends the loop.
    void dispatch_all() {
        // WM_QUIT is queued behind all that the test has posted. WinGetMsg returns false on it, so
        // the loop dispatches the earlier messages and then stops instead of waiting for more.
        WinPostMsg(0, WM_QUIT, MPVOID, MPVOID);
        QMSG qmsg;
        while (WinGetMsg(hab_, &qmsg, 0, 0, 0)) WinDispatchMsg(hab_, &qmsg);
    }
};

TEST_F(RecorderTest, TellsSentFromPostedAndSeesNestedSendsAsSent) {
    // Recording by class name works before any window of the class exists, which is how WM_CREATE
    // gets into the record.
    MessageRecorder recorder("Relay");
    const HWND relay = make("Relay");
    // Posted first but recorded after WM_USER: a posted message waits in the queue until
    // dispatch_all, while WinSendMsg calls the procedure at once.
    WinPostMsg(relay, kRelay, MPFROMLONG(7), MPVOID);
    WinSendMsg(relay, WM_USER, MPVOID, MPVOID);
    dispatch_all();
    expectSequence(recorder, {{WM_CREATE, sent},
                              {WM_USER, sent},
                              {kRelay, posted, MPFROMLONG(7)},
                              {kNested, sent, MPFROMLONG(7)}});
}

TEST_F(RecorderTest, MarksWhatTheDefaultProcedureSendsAndWhatGoesToTheParentOrOwner) {
    const HWND owner = make("Other");
    const HWND parent_window = make("Other");
    // Parent and owner are two different windows, so the checks on hwnd below can tell which of
    // them a message went to.
    const HWND relay = make("Relay", parent_window, owner);
    // Created after the windows, so their creation messages stay out of the strict comparison.
    MessageRecorder recorder(relay);
    recorder.with_parents().only({WM_CHAR, WM_USER});
    WinSendMsg(relay, WM_CHAR, MPFROMSH2CH(KC_CHAR, 1, 0), MPFROM2SHORT('a', 0));  // left to the owner
    // Sent to the parent directly by the test, so this one carries the parent mark without
    // defwinproc.
    WinSendMsg(parent_window, WM_USER, MPVOID, MPVOID);
    WinSendMsg(make("Other"), WM_USER, MPVOID, MPVOID);  // neither parent nor owner
    const MessageSequence kPassedOn = {
        "passed on", {{WM_CHAR, sent}, {WM_CHAR, sent | parent | defwinproc}, {WM_USER, sent | parent}}};
    expectSequence(recorder, kPassedOn, Match::Strict);
    EXPECT_EQ(recorder.messages()[1].hwnd, owner);
    EXPECT_EQ(recorder.messages()[2].hwnd, parent_window);
    // The marks must agree: a message the default procedure sent is not the plain one.
    EXPECT_NONFATAL_FAILURE(expectSequence(recorder, {{WM_CHAR, sent}, {WM_CHAR, sent | parent}}),
                            "WM_CHAR sent|parent does not come at or after message 1");
}

TEST_F(RecorderTest, AnOptionalMessageMayBeMissingButNoOtherMay) {
    const HWND relay = make("Relay");
    MessageRecorder recorder(relay);
    WinSendMsg(relay, WM_USER, MPVOID, MPVOID);
    WinSendMsg(relay, WM_USER + 4, MPVOID, MPVOID);
    const MessageSequence kWithOptional = {
        "with optional", {{WM_USER, sent}, {WM_USER + 3, sent | optional}, {WM_USER + 4, sent}}};
    // The strict match passes although WM_USER+3 was never sent, because an optional entry may be
    // skipped. The same entry without that mark fails further down.
    expectSequence(recorder, kWithOptional, Match::Strict);
    expectSequence(recorder, kWithOptional);
    expectSequence(recorder, {{WM_USER, optional}, WM_USER + 4}, Match::Strict);
    EXPECT_NONFATAL_FAILURE(expectSequence(recorder, {{WM_USER + 3, sent}, WM_USER + 4}),
                            "WM_USER+3 sent does not come at or after message 0");
}

TEST_F(RecorderTest, RecordsOnlyItsClassWindowOrProcedureAndOnlyTheMessagesAsked) {
    const HWND first = make("Relay");
    // Created before the "Other" window, so that its creation messages are recorded as well.
    MessageRecorder by_class("Other");
    MessageRecorder by_window(first);
    MessageRecorder by_procedure(&relay_proc);
    by_window.only({WM_USER});
    const HWND other = make("Other");
    WinSendMsg(first, WM_USER, MPVOID, MPVOID);
    WinSendMsg(first, WM_USER + 5, MPVOID, MPVOID);
    WinSendMsg(other, WM_USER + 6, MPVOID, MPVOID);
    expectSequence(by_window, {{WM_USER, sent}}, Match::Strict);
    // The procedure belongs to the "Relay" class only, so WM_USER+6, sent to the other window,
    // must not appear here.
    expectSequence(by_procedure, {WM_USER, WM_USER + 5}, Match::Strict);
    // A loop over an empty record would pass without checking anything.
    ASSERT_FALSE(by_class.messages().empty());
    for (const RecordedMessage& m : by_class.messages()) EXPECT_EQ(m.hwnd, other);
    // Not strict, since creating a window may send more than WM_CREATE.
    expectSequence(by_class, {WM_CREATE, WM_USER + 6});
}

TEST_F(RecorderTest, AFailureNamesTheSequenceAndListsExpectedBesideRecordedAtTheTestsLine) {
    const HWND relay = make("Relay");
    MessageRecorder recorder(relay);
    recorder.only({kRelay, kNested});
    WinPostMsg(relay, kRelay, MPVOID, MPVOID);
    dispatch_all();
    const MessageSequence kWrongOrder = {"wrong order", {{kNested, sent}, {kRelay, posted}}};
    ::testing::TestPartResultArray failures;
    int line = 0;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        // The call under test must stay on the very next line; anything put between the two makes
        // the expected line number wrong.
        line = __LINE__ + 1;
        expectSequence(recorder, kWrongOrder);
    }
    // The reporter's block has ended here, so the failures of these checks count for this test
    // again instead of being caught in the array.
    ASSERT_EQ(failures.size(), 1);
    const ::testing::TestPartResult& failure = failures.GetTestPartResult(0);
    EXPECT_STREQ(failure.file_name(), __FILE__);
    EXPECT_EQ(failure.line_number(), line);
    const std::string text = failure.message();
    // The record is kRelay as message 0 and kNested as message 1. The expected kNested is found at
    // 1, so the search for kRelay goes on from 2 and finds nothing.
    EXPECT_NE(text.find("sequence \"wrong order\": WM_USER+1 posted does not come at or after message 2"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("     WM_USER+2 sent"), std::string::npos) << text;
    // The expected entry "     WM_USER+2 sent" is 19 characters long and is padded to a column of
    // 56, so 37 blanks come before the recorded message beside it.
    EXPECT_NE(text.find(std::string(56 - 19, ' ') + "   0 posted           WM_USER+1"), std::string::npos)
        << text;
    EXPECT_NE(text.find("   1 sent             WM_USER+2"), std::string::npos) << text;
}

TEST_F(RecorderTest, StrictMatchRefusesMessagesBetween) {
    const HWND relay = make("Relay");
    MessageRecorder recorder(relay);
    WinSendMsg(relay, WM_USER, MPVOID, MPVOID);
    WinSendMsg(relay, WM_USER + 3, MPVOID, MPVOID);
    WinSendMsg(relay, WM_USER + 4, MPVOID, MPVOID);
    expectSequence(recorder, {WM_USER, WM_USER + 4});
    // Strict compares place by place: message 1 is WM_USER+3, which the looser match above was
    // free to pass over.
    EXPECT_NONFATAL_FAILURE(expectSequence(recorder, {WM_USER, WM_USER + 4}, Match::Strict),
                            "message 1 should be WM_USER+4");
    // Here both expected entries fit, and the failure comes from WM_USER+4 being left over at the
    // end.
    EXPECT_NONFATAL_FAILURE(expectSequence(recorder, {WM_USER, WM_USER + 3}, Match::Strict),
                            "message 2 was not expected");
}

TEST_F(RecorderTest, EndsObservingWithTheLastRecorder) {
    {
        MessageRecorder recorder("Relay");
        EXPECT_NE(pm::testing::message_observer, nullptr);
    }
    // Leaving the block destroyed the only recorder, which must take the global observer away with
    // it.
    EXPECT_EQ(pm::testing::message_observer, nullptr);
}

}  // namespace
