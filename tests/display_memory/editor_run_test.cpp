// The scripted user and the message recorder on the real editor: start, the exit question answered
// by mouse and by keyboard, the end with exit code 0, the order of load and mark-clean.
#include <gtest/gtest.h>

#include "platform/edit_control.h"
#include "resources/ids.h"
#include "tests/support/message_recorder.h"
#include "tests/support/scripted_user.h"
#include "tests/support/temp_files.h"

using namespace test_support;

TEST(EditorRun, StartsAndEndsWithF3) {
    ScriptedUser user;
    user.expectTitle("MORVEX").expectScreenContains("MORVEX");
    user.press(VK_F3);
    EXPECT_EQ(user.run({"morvex"}), 0);
}

struct ExitCase {
    const char* name;
    bool mouse;
    friend void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.name; }
};

class EditorExitQuestion : public testing::TestWithParam<ExitCase> {};

// Cancel keeps the program running (the question comes again); No ends it.
TEST_P(EditorExitQuestion, IsAnsweredLikeAUser) {
    ScriptedUser user;
    user.terminal().set_mouse_present(GetParam().mouse);
    user.type("Hallo");
    user.press(VK_F3);
    user.expectBox("Datei vor dem Verlassen sichern?", "Editor beenden").answer(MBID_CANCEL);
    user.expectScreenLacks("Datei vor dem Verlassen sichern?");
    user.press(VK_F3);
    user.expectBox("Datei vor dem Verlassen sichern?", "Editor beenden").answer(MBID_NO);
    EXPECT_EQ(user.run({"morvex"}), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, EditorExitQuestion,
                         testing::Values(ExitCase{"mouse", true}, ExitCase{"keyboard", false}),
                         [](const auto& info) { return info.param.name; });

TEST(EditorRun, HangupEndsAnUnchangedEditor) {
    ScriptedUser user;
    user.hangup();
    EXPECT_EQ(user.run({"morvex"}), 0);
}

// The load of a named file raises the change notification during the send, and the posted
// mark-clean message comes after it.
TEST(EditorRun, MarkCleanIsPostedAfterTheLoadsChange) {
    TempDir dir;
    const auto file = dir.write("brief.txt", "Hallo\r\nWelt\r\n");
    MessageRecorder recorder("Edit");
    ScriptedUser user;
    user.press(VK_F3);
    EXPECT_EQ(user.run({"morvex", file.string()}), 0);
    expectSequence(recorder, {
                                 {WM_CREATE, sent},
                                 {WM_USER, sent},
                                 {WM_CONTROL, sent, MPFROM2SHORT(ID_EDITCTL, MLN_CHANGE)},
                                 {WM_USER + 1, posted},
                                 {WM_CLOSE},
                             });
}
