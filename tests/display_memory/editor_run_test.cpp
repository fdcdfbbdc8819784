// The scripted user on the real editor: it starts, shows its window, answers the exit question
// by mouse and by keyboard, and ends with exit code 0.
#include <gtest/gtest.h>

#include "tests/support/scripted_user.h"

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
