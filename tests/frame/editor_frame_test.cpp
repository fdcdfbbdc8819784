// The editor's frame as a user handles it: its first place, restoring it, and sizing by keyboard
// from the system menu, with keys that must never reach the document.
#include <gtest/gtest.h>

#include "app/editor_state.h"
#include "pm/core/theme.h"
#include "pm/core/window.h"
#include "pm/formats/cp850.h"
#include "tests/support/scripted_user.h"
#include "tests/support/temp_files.h"

namespace {

using test_support::ScriptedUser;
using V = std::vector<int>;

V frame_cells() {
    const pm::CellRect c = pm::screen_cells(hwndFrame);
    return {c.col, c.row, c.cols, c.rows};
}

// Whether the system menu's item on that row (0 the first) is drawn disabled; the menu is open.
bool system_item_disabled(const test_support::Screen& screen, int item) {
    return screen.cell(2, 2 + item).attr == pm::theme::kMenuDisabled;
}

// Restores the frame with the system menu's "Wiederherstellen".
void restore(ScriptedUser& user) {
    user.click(1, 0);
    user.type("w");
}

LONG selection(USHORT which) {
    return LONGFROMMR(WinSendMsg(hwndEdit, MLM_QUERYSEL, MPFROMSHORT(which), MPVOID));
}

// A click or a double click on the icon restores the editor, and no part of it (the second
// press, a release) reaches the document below the pointer: no word is selected, the cursor
// stays, the next key is typed at it. A click after that is an ordinary click again.
TEST(EditorFrame, TheClicksThatRestoreTheIconNeverReachTheDocument) {
    test_support::TempDir dir;
    std::string words;
    for (int i = 0; i < 30; ++i) words += "wort wort wort wort\r\n";
    const std::string name = dir.write("worte.txt", words);
    for (const int clicks : {1, 2}) {
        SCOPED_TRACE(clicks);
        ScriptedUser user;
        user.click(74, 0);  // [_]
        user.check([](test_support::Screen&) { EXPECT_EQ(frame_cells(), (V{0, 20, 12, 5})); });
        for (int i = 0; i < clicks; ++i) user.click(2, 22);
        user.check([](test_support::Screen&) {
            EXPECT_EQ(frame_cells(), (V{0, 0, 80, 25}));
            EXPECT_EQ(selection(MLFQS_MINSEL), 0);
            EXPECT_EQ(selection(MLFQS_MAXSEL), 0);
        });
        user.type("x");
        user.wait(200);
        user.expectScreenText(0, 2, "* Zeile: 1       Spalte: 2");
        user.click(6, 10);
        user.wait(200);
        user.expectScreenText(0, 2, "* Zeile: 7       Spalte: 6");
        user.press(VK_F3);
        user.expectBox("Datei vor dem Verlassen sichern?").answer(MBID_NO);
        EXPECT_EQ(user.run({"morvex", name}), 0);
    }
}

// The editor starts maximised over the whole terminal: nothing of the frame lies off the screen,
// and restoring it shows its sizing border on the screen's edges.
TEST(EditorFrame, StartsMaximisedAndRestoresWithItsBorderOnTheScreen) {
    ScriptedUser user;
    user.expectScreenText(74, 0, "[_][\xFE]");
    user.click(1, 0);
    user.check([](test_support::Screen& screen) {
        EXPECT_FALSE(system_item_disabled(screen, 0)) << "Wiederherstellen";
        EXPECT_TRUE(system_item_disabled(screen, 1)) << "Verschieben";
        EXPECT_TRUE(system_item_disabled(screen, 2)) << "Größe ändern";
        EXPECT_TRUE(system_item_disabled(screen, 4)) << "Maximieren";
    });
    user.type("w");
    user.check([](test_support::Screen& screen) {
        EXPECT_EQ(frame_cells(), (V{0, 0, 80, 25}));
        EXPECT_EQ(screen.line(24).substr(0, 1), "\xC0");              // the bottom-left corner of the border
        EXPECT_EQ(screen.cell(0, 2).ch, pm::cp850_to_unicode(0xB3));  // the left edge beside the status strip
        EXPECT_EQ(screen.cell(79, 24).ch, pm::cp850_to_unicode(0xBC));  // the size grip
    });
    user.expectScreenText(74, 0, "[_][\xDB]");
    user.drag(79, 24, 70, 20);  // the grip can be taken at once
    user.check([](test_support::Screen&) { EXPECT_EQ(frame_cells(), (V{0, 0, 71, 21})); });
    user.press(VK_F3);
    EXPECT_EQ(user.run({"morvex"}), 0);
}

// A maximised or restored editor keeps the whole terminal when that changes its size.
TEST(EditorFrame, FollowsTheTerminalSizeMaximisedAndRestored) {
    ScriptedUser user;
    user.resize(100, 30);
    user.check([](test_support::Screen&) { EXPECT_EQ(frame_cells(), (V{0, 0, 100, 30})); });
    restore(user);
    user.resize(90, 28);
    user.check([](test_support::Screen& screen) {
        EXPECT_EQ(frame_cells(), (V{0, 0, 90, 28}));
        EXPECT_EQ(screen.cell(89, 27).ch, pm::cp850_to_unicode(0xBC));
    });
    user.press(VK_F3);
    EXPECT_EQ(user.run({"morvex"}), 0);
}

// The system menu's "Größe ändern" ("g") sizes until Enter; every arrow counts, none edits.
TEST(EditorFrame, KeyboardSizingTakesEveryArrowUntilEnter) {
    ScriptedUser user;
    restore(user);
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

// A click into the document ends keyboard sizing where the frame is; keys edit again.
TEST(EditorFrame, ClickIntoTheDocumentEndsKeyboardSizing) {
    ScriptedUser user;
    restore(user);
    user.click(1, 0);
    user.type("g");
    user.press(VK_LEFT);
    user.click(10, 10);
    user.type("x").press(VK_LEFT);
    user.wait(200);
    user.expectScreenText(1, 2, "* Zeile: 1       Spalte: 1");
    user.check([](test_support::Screen&) { EXPECT_EQ(frame_cells(), (V{0, 0, 79, 25})); });
    user.press(VK_F3);
    user.expectBox("Datei vor dem Verlassen sichern?").answer(MBID_NO);
    EXPECT_EQ(user.run({"morvex"}), 0);
}

// Esc puts the frame back where sizing began and types nothing either.
TEST(EditorFrame, KeyboardSizingEscGoesBackAndLeavesTheDocumentAlone) {
    ScriptedUser user;
    restore(user);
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
