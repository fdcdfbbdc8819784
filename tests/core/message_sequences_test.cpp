// The order of the messages that creating, showing, activating and focusing windows send.
#include <gtest/gtest.h>

#include <string_view>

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

// The focus moving from a window in one frame to a window in another: the frames hear of the
// activation first, the losing one before the gaining one, then the two windows the same way.
MessageSequence focus_moves(std::string_view name, HWND from_frame, HWND from, HWND to_frame, HWND to) {
    return {name,
            {{WM_ACTIVATE, sent, MPFROMSHORT(FALSE), MPFROMHWND(to_frame)},
             {WM_ACTIVATE, sent, MPFROMSHORT(TRUE), MPFROMHWND(from_frame)},
             {WM_SETFOCUS, sent, MPFROMHWND(to), MPFROMSHORT(FALSE)},
             {WM_SETFOCUS, sent, MPFROMHWND(from), MPFROMSHORT(TRUE)}}};
}

TEST_F(MessageSequences, FocusInAnotherFrameActivatesItBeforeTheFocusMoves) {
    const HWND one = make(HWND_DESKTOP, 0, 0, 160, 64);
    const HWND in_one = make(one, 0, 0, 8, 16);
    const HWND two = make(HWND_DESKTOP, 0, 0, 160, 64);
    const HWND in_two = make(two, 0, 0, 8, 16);
    WinSetFocus(HWND_DESKTOP, in_one);
    MessageRecorder recorder(kSpyClass);
    WinSetFocus(HWND_DESKTOP, in_two);
    expectSequence(recorder, focus_moves("focus into another frame", one, in_one, two, in_two),
                   Match::Strict);

    // Activating the first frame again brings its focus back in the same order.
    recorder.clear();
    pm::activate(one);
    expectSequence(recorder, focus_moves("activate back", two, in_two, one, in_one), Match::Strict);
}

}  // namespace
