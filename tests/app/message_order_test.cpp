// The order in which the client window is told of changes and marks them clean.
#include <gtest/gtest.h>

#include "platform/all.h"
#include "resources/ids.h"
#include "tests/app/app_fixture.h"
#include "tests/support/message_recorder.h"

namespace {

using test_support::expectSequence;
using test_support::MessageRecorder;
using test_support::posted;
using test_support::ScriptedUser;
using test_support::sent;

TEST(MessageOrder, ALoadReportsTheImportDuringItsSendAndMarksCleanAfterwards) {
    test_support::TempDir dir;
    const std::string name = dir.write("brief.txt", "Text");
    MessageRecorder recorder("Edit");
    // Other messages the client window gets are left out of the record, so the sequence below
    // fixes the order of these four alone.
    recorder.only({WM_CREATE, WM_USER, WM_CONTROL, WM_USER + 1});
    ScriptedUser user;
    user.press(VK_F3);
    EXPECT_EQ(user.run({"morvex", name}), 0);
    // WM_USER is sent, so the import's MLN_CHANGE arrives before that send returns. WM_USER + 1 is
    // posted and waits in the queue until then, which lets the clean mark come last; handled
    // earlier, it would be undone by the import's own change.
    expectSequence(recorder, {
                                 {WM_CREATE, sent},
                                 {WM_USER, sent},
                                 {WM_CONTROL, sent, MPFROM2SHORT(ID_EDITCTL, MLN_CHANGE)},
                                 {WM_USER + 1, posted},
                             });
}

TEST(MessageOrder, UndoIsReportedAsAChangeWithinItsCommand) {
    MessageRecorder recorder("Edit");
    recorder.only({WM_COMMAND, WM_CONTROL});
    ScriptedUser user;
    user.type("a");
    user.press(VK_BACKSPACE, KC_ALT);
    user.press(VK_F3);
    // Undo has emptied the text again, yet the exit question still comes: the document counts as
    // changed although nothing typed is left.
    user.expectBox("Datei vor dem Verlassen sichern?").answer(MBID_NO);
    EXPECT_EQ(user.run({"morvex"}), 0);
    expectSequence(recorder, {
                                 {WM_CONTROL, sent, MPFROM2SHORT(ID_EDITCTL, MLN_CHANGE)},  // the typed "a"
                                 {WM_COMMAND, sent, MPFROMSHORT(IDM_UNDO)},
                                 {WM_CONTROL, sent, MPFROM2SHORT(ID_EDITCTL, MLN_CHANGE)},  // within the Undo
                             });
}

}  // namespace
