// The order of a menu's messages: the pull-down opens after WM_INITMENU to the frame and its
// client, and the chosen item comes as WM_COMMAND, posted to the frame and sent on to the client.
#include <gtest/gtest.h>

#include "tests/support/frame_fixture.h"
#include "tests/support/message_recorder.h"

namespace frame_test {
namespace {

using namespace test_support;

class MenuSequence : public FrameTest {};

TEST_F(MenuSequence, OpeningAPulldownInitsItsMenuAndChoosingAnItemCommands) {
    create();
    MessageRecorder recorder(kClientClass);
    recorder.with_parents().only({WM_INITMENU, WM_COMMAND});
    press(VK_F10);  // highlights "~Datei"
    press(VK_DOWN);
    press(VK_NEWLINE);  // "~Neu..."
    drain();
    const MessageSequence kNewFromTheMenu = {
        "Datei, Neu",
        {{WM_INITMENU, sent | parent, MPFROMSHORT(100)},
         {WM_INITMENU, sent, MPFROMSHORT(100)},
         {WM_COMMAND, posted | parent, MPFROMSHORT(101), MPFROM2SHORT(CMDSRC_MENU, FALSE)},
         {WM_COMMAND, sent, MPFROMSHORT(101), MPFROM2SHORT(CMDSRC_MENU, FALSE)}}};
    expectSequence(recorder, kNewFromTheMenu, Match::Strict);
}

TEST_F(MenuSequence, AMnemonicTheClientLeavesToItsDefaultOpensThePulldownFromThere) {
    create();
    MessageRecorder recorder(kClientClass);
    recorder.with_parents().only({WM_CHAR, WM_INITMENU, WM_COMMAND});
    type('e', KC_ALT);
    press(VK_NEWLINE);  // "~Widerrufen"
    drain();
    const MessageSequence kUndoByMnemonic = {
        "Alt+E, Widerrufen",
        {{WM_CHAR, posted},
         {WM_CHAR, sent | parent | defwinproc},
         {WM_INITMENU, sent | parent | defwinproc, MPFROMSHORT(200)},
         {WM_INITMENU, sent | defwinproc, MPFROMSHORT(200)},
         {WM_COMMAND, posted | parent, MPFROMSHORT(201), MPFROM2SHORT(CMDSRC_MENU, FALSE)},
         {WM_COMMAND, sent, MPFROMSHORT(201), MPFROM2SHORT(CMDSRC_MENU, FALSE)}}};
    expectSequence(recorder, kUndoByMnemonic, Match::Strict);
}

}  // namespace
}  // namespace frame_test
