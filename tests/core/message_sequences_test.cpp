// The order of the messages that creating, showing, activating and focusing windows send.
#include <gtest/gtest.h>

#include "tests/core/core_fixture.h"
#include "tests/support/message_recorder.h"

using namespace core_test;
using test_support::expectSequence;
using test_support::Match;
using test_support::MessageRecorder;
using test_support::MessageSequence;
using test_support::sent;

namespace {

class MessageSequences : public CoreTest {};

TEST_F(MessageSequences, CreatingAVisibleWindowSizesItThenShowsIt) {
    MessageRecorder recorder(kSpyClass);
    make(HWND_DESKTOP, 0, 0, 160, 64, WS_VISIBLE);
    const MessageSequence kCreateVisible = {"create visible",
                                            {{WM_CREATE, sent},
                                             {WM_SIZE, sent, MPFROM2SHORT(0, 0), MPFROM2SHORT(160, 64)},
                                             {WM_SHOW, sent, MPFROMSHORT(TRUE)}}};
    expectSequence(recorder, kCreateVisible, Match::Strict);
}

TEST_F(MessageSequences, AHiddenWindowIsShownAfterItsPlaceIsAdjusted) {
    const HWND w = make(HWND_DESKTOP, 0, 0, 160, 64, 0);
    MessageRecorder recorder(w);
    WinShowWindow(w, TRUE);
    const MessageSequence kShowHidden = {"show hidden",
                                         {{WM_ADJUSTWINDOWPOS, sent}, {WM_SHOW, sent, MPFROMSHORT(TRUE)}}};
    expectSequence(recorder, kShowHidden, Match::Strict);
}

TEST_F(MessageSequences, FocusInAnotherFrameActivatesItBeforeTheFocusMoves) {
    const HWND one = make(HWND_DESKTOP, 0, 0, 160, 64);
    const HWND in_one = make(one, 0, 0, 8, 16);
    const HWND two = make(HWND_DESKTOP, 0, 0, 160, 64);
    const HWND in_two = make(two, 0, 0, 8, 16);
    WinSetFocus(HWND_DESKTOP, in_one);
    MessageRecorder recorder(kSpyClass);
    WinSetFocus(HWND_DESKTOP, in_two);
    const MessageSequence kFocusElsewhere = {"focus into another frame",
                                             {{WM_ACTIVATE, sent, MPFROMSHORT(FALSE), MPFROMHWND(two)},
                                              {WM_ACTIVATE, sent, MPFROMSHORT(TRUE), MPFROMHWND(one)},
                                              {WM_SETFOCUS, sent, MPFROMHWND(in_two), MPFROMSHORT(FALSE)},
                                              {WM_SETFOCUS, sent, MPFROMHWND(in_one), MPFROMSHORT(TRUE)}}};
    expectSequence(recorder, kFocusElsewhere, Match::Strict);

    // Activating the first frame again brings its focus back in the same order.
    recorder.clear();
    pm::activate(one);
    const MessageSequence kActivateBack = {"activate back",
                                           {{WM_ACTIVATE, sent, MPFROMSHORT(FALSE), MPFROMHWND(one)},
                                            {WM_ACTIVATE, sent, MPFROMSHORT(TRUE), MPFROMHWND(two)},
                                            {WM_SETFOCUS, sent, MPFROMHWND(in_one), MPFROMSHORT(FALSE)},
                                            {WM_SETFOCUS, sent, MPFROMHWND(in_two), MPFROMSHORT(TRUE)}}};
    expectSequence(recorder, kActivateBack, Match::Strict);
}

}  // namespace
