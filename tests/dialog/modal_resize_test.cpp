// A terminal size change while the editor shows a dialog or a message box: the modal window
// stays on top, drawn, and keeps the keyboard; the document behind it gets no key.
#include <gtest/gtest.h>

#include "app/editor_state.h"
#include "tests/support/scripted_user.h"

namespace {

using test_support::ScriptedUser;

TEST(ModalResize, FindDialogStaysOnTopWithTheKeysAfterTheTerminalGrows) {
    ScriptedUser user;
    user.ctrl('f');
    user.expectDialog("Suchen");
    user.resize(120, 40);
    user.expectDialog("Suchen");
    user.expectScreenContains("Suchbegriff:");
    user.type("zz");
    user.press(VK_ESC);
    user.expectScreenLacks("Suchbegriff:");
    user.type("yy");
    user.wait(200);
    user.expectScreenContains("* Zeile: 1       Spalte: 3");
    user.check([](test_support::Screen& screen) {
        EXPECT_FALSE(screen.contains("zz"));
        EXPECT_EQ(std::string(szFindText), "");
    });
    user.press(VK_F3);
    user.expectBox("Datei vor dem Verlassen sichern?").answer(MBID_NO);
    EXPECT_EQ(user.run({"morvex"}), 0);
}

TEST(ModalResize, ExitQuestionStaysOnTopWithTheKeysAfterTheTerminalShrinks) {
    ScriptedUser user(100, 30);
    user.type("a");
    user.press(VK_F3);
    user.expectBox("Datei vor dem Verlassen sichern?", "Editor beenden");
    user.resize(80, 25);
    user.type("q");  // no answer of the box, and not for the document either
    user.expectBox("Datei vor dem Verlassen sichern?", "Editor beenden").answer(MBID_CANCEL);
    user.wait(200);
    user.expectScreenContains("* Zeile: 1       Spalte: 2");
    user.check([](test_support::Screen& screen) { EXPECT_FALSE(screen.contains("aq")); });
    user.press(VK_F3);
    user.expectBox("Datei vor dem Verlassen sichern?").answer(MBID_NO);
    EXPECT_EQ(user.run({"morvex"}), 0);
}

}  // namespace
