// The editor's frame as a user handles it: sizing and moving by keyboard from the system menu,
// with keys that must never reach the document.
#include <gtest/gtest.h>

#include "app/editor_state.h"
#include "pm/core/window.h"
#include "tests/support/scripted_user.h"

namespace {

using test_support::ScriptedUser;
using V = std::vector<int>;

V frame_cells() {
    const pm::CellRect c = pm::screen_cells(hwndFrame);
    return {c.col, c.row, c.cols, c.rows};
}

// The system menu's "Größe ändern" ("g") sizes until Enter; every arrow counts, none edits.
TEST(EditorFrame, KeyboardSizingTakesEveryArrowUntilEnter) {
    ScriptedUser user;
    user.click(1, 0);  // [═]
    user.type("g");
    user.press(VK_LEFT).press(VK_LEFT).press(VK_LEFT).press(VK_UP).press(VK_UP).press(VK_NEWLINE);
    user.check([](test_support::Screen&) { EXPECT_EQ(frame_cells(), (V{0, 0, 77, 23})); });
    user.type("x");  // sizing is over: the key goes to the document again
    user.wait(200);
    user.expectScreenText(1, 2, "* Zeile: 1       Spalte: 2");
    user.check([](test_support::Screen&) { EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), hwndEdit); });
    user.press(VK_F3);
    user.expectBox("Datei vor dem Verlassen sichern?").answer(MBID_NO);
    EXPECT_EQ(user.run({"morvex"}), 0);
}

// Esc puts the frame back where sizing began and types nothing either.
TEST(EditorFrame, KeyboardSizingEscGoesBackAndLeavesTheDocumentAlone) {
    ScriptedUser user;
    user.click(1, 0);
    user.type("g");
    user.press(VK_LEFT).press(VK_UP);
    user.check([](test_support::Screen&) { EXPECT_EQ(frame_cells(), (V{0, 0, 79, 24})); });
    user.press(VK_DOWN).press(VK_ESC);
    user.check([](test_support::Screen&) { EXPECT_EQ(frame_cells(), (V{0, 0, 80, 25})); });
    user.wait(200);
    user.expectScreenContains("  Zeile: 1       Spalte: 1");
    user.press(VK_F3);
    EXPECT_EQ(user.run({"morvex"}), 0);
}

}  // namespace
