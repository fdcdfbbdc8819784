// Go to line: the number typed, how it converts, and where view and cursor end up.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/editor_state.h"
#include "tests/app/app_fixture.h"
#include "tests/support/user_input.h"

namespace {

using test_support::ScriptedUser;

// Opens the Go to line dialog, types an entry and checks where cursor and view end up, mostly on a
// generated document of numbered lines. The lines are joined by CR LF with none after the last, so
// a count of 60 gives exactly 60 lines and no empty one behind them. Their numbers let a test
// recognise a line by its text on the screen.
std::string numbered_lines(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) text += "Zeile " + std::to_string(i) + (i < count ? "\r\n" : "");
    return text;
}

struct GoToCase {
    std::string typed;
    int line;  // 1-based line of the cursor afterwards; 0: nothing moves
};

// Found by googletest through the argument's type, so it must stay in the namespace of GoToCase.
// It names a case by its typed text.
void PrintTo(const GoToCase& c, std::ostream* os) {
    *os << '"' << c.typed << '"';
}

class GoToLine : public ::testing::TestWithParam<GoToCase> {};

TEST_P(GoToLine, MovesViewAndCursorToTheStartOfTheLine) {
    test_support::TempDir dir;
    const std::string name = dir.write("zeilen.txt", numbered_lines(60));
    ScriptedUser user;
    user.press(VK_DOWN).press(VK_DOWN).press(VK_RIGHT);  // line 3, column 2
    user.ctrl('g');
    user.expectDialog("Gehe zu Zeile...");
    user.type(GetParam().typed);
    user.press(VK_NEWLINE);
    user.wait(200);
    const int line = GetParam().line;
    user.expectScreenLine(app_test::kStatusRow, app_test::status_text(line ? line : 3, line ? 1 : 2, false));
    if (line) {
        user.check([=](test_support::Screen&) {
            // The edit control counts lines from 0, the dialog from 1.
            const LONG first =
                LONGFROMMR(WinSendMsg(hwndEdit, MLM_CHARFROMLINE, MPFROMLONG(line - 1), MPVOID));
            EXPECT_EQ(LONGFROMMR(WinSendMsg(hwndEdit, MLM_QUERYSEL, MPFROMSHORT(MLFQS_MINSEL), MPVOID)),
                      first);
            EXPECT_EQ(LONGFROMMR(WinSendMsg(hwndEdit, MLM_QUERYSEL, MPFROMSHORT(MLFQS_MAXSEL), MPVOID)),
                      first);
            // The target line must also be the top line of the view, even when it is the last of
            // the document.
            EXPECT_EQ(LONGFROMMR(WinSendMsg(hwndEdit, MLM_QUERYFIRSTCHAR, MPVOID, MPVOID)), first);
        });
        user.expectScreenContains("Zeile " + std::to_string(line));
    }
    user.press(VK_F3);
    EXPECT_EQ(user.run({"morvex", name}), 0);
}

INSTANTIATE_TEST_SUITE_P(Entries, GoToLine,
                         ::testing::Values(GoToCase{"12", 12}, GoToCase{"0", 1}, GoToCase{"-5", 1},
                                           GoToCase{"12abc", 12}, GoToCase{"  +7", 7}, GoToCase{"abc", 0},
                                           GoToCase{"   ", 0}, GoToCase{"", 0}, GoToCase{"999", 60},
                                           GoToCase{"0000000000000000005999999", 5}));

TEST(GoToLineDialog, OpensEmptyEveryTime) {
    ScriptedUser user;
    user.ctrl('g');
    user.expectDialog("Gehe zu Zeile...");
    user.type("4");
    user.press(VK_ESC);
    user.ctrl('g');
    user.expectDialog("Gehe zu Zeile...");
    // Looks at the whole screen, so nothing else shown there may contain a 4.
    user.check([](test_support::Screen& screen) { EXPECT_FALSE(screen.contains("4")); });
    user.press(VK_ESC);
    user.press(VK_F3);
    EXPECT_EQ(user.run({"morvex"}), 0);
}

// Keys typed ahead of the dialog, read in one burst with the key that opens it, go to the
// dialog: the number into its field, Enter to its default button.
TEST(GoToLineTypedAhead, KeysTypedBeforeTheDialogIsUpGoIntoIt) {
    test_support::TempDir dir;
    const std::string name = dir.write("zeilen.txt", numbered_lines(60));
    ScriptedUser user;
    std::vector<pm::display::InputEvent> burst{test_support::character_key('g', KC_CTRL)};
    for (const auto& key : test_support::keys_for_text("12\n")) burst.push_back(key);
    // One input() call delivers Ctrl+G, both digits and Enter together. No expectDialog stands
    // between them, as the dialog may already be gone by the next step.
    user.input(burst);
    user.wait(200);
    user.expectScreenLacks("Gehe zu Zeile...");
    user.expectScreenLine(app_test::kStatusRow, app_test::status_text(12, 1, false));
    user.press(VK_F3);
    EXPECT_EQ(user.run({"morvex", name}), 0);
}

}  // namespace
