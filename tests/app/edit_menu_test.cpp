// The Edit menu: item states follow the selection, the clipboard and the undo state; the plain
// edit commands and the product-information dialog.
#include <gtest/gtest.h>

#include "app/editor_state.h"
#include "resources/ids.h"
#include "tests/app/app_fixture.h"

namespace {

using test_support::ScriptedUser;

// Compares the Edit menu and its keys with what the edit control holds, by sending messages to the
// running program from within check callbacks. Item states are refreshed when the menu opens, so
// open_edit_menu has to come before expect_items. Other tests here take a command through its key
// and read back the text or the selection.
bool item_enabled(USHORT id) {
    // TRUE extends the query to submenus, where the Edit items are; without it only the menu bar
    // itself would be looked at.
    return (SHORT1FROMMR(
                WinSendMsg(hwndMenu, MM_QUERYITEMATTR, MPFROM2SHORT(id, TRUE), MPFROMSHORT(MIA_DISABLED))) &
            MIA_DISABLED) == 0;
}

// Opens and closes the Edit menu, so that its items are brought up to date.
void open_edit_menu(ScriptedUser& user) {
    user.alt('e');
    user.expectScreenContains("Ausschneiden");
    // The first Esc closes the pulldown, the second leaves the menu bar.
    user.press(VK_ESC).press(VK_ESC);
}

void expect_items(ScriptedUser& user, bool cut_copy_clear, bool paste, bool undo) {
    // Captured by value: the callback runs after this function has returned, when references to
    // its parameters would dangle.
    user.check([=](test_support::Screen&) {
        EXPECT_EQ(item_enabled(IDM_CUT), cut_copy_clear);
        EXPECT_EQ(item_enabled(IDM_COPY), cut_copy_clear);
        EXPECT_EQ(item_enabled(IDM_CLEAR), cut_copy_clear);
        EXPECT_EQ(item_enabled(IDM_PASTE), paste);
        EXPECT_EQ(item_enabled(IDM_UNDO), undo);
        EXPECT_TRUE(item_enabled(IDM_FIND));
        EXPECT_TRUE(item_enabled(IDM_REPLACE));
        EXPECT_TRUE(item_enabled(IDM_GOTOLINE));
    });
}

TEST(EditMenu, ItemsFollowSelectionClipboardAndUndo) {
    ScriptedUser user;
    open_edit_menu(user);
    expect_items(user, false, false, false);
    user.type("abc");
    open_edit_menu(user);
    expect_items(user, false, false, true);
    // Shift and Left select the c, which turns on Cut, Copy and Delete; Paste waits for the copy
    // below.
    user.press(VK_LEFT, KC_SHIFT);
    open_edit_menu(user);
    expect_items(user, true, false, true);
    user.press(VK_INSERT, KC_CTRL);  // Kopieren
    open_edit_menu(user);
    expect_items(user, true, true, true);
    app_test::quit_without_saving(user);
    EXPECT_EQ(user.run({"morvex"}), 0);
}

TEST(EditMenu, UndoStaysEnabledAfterUndoUntilTheNextChange) {
    test_support::TempDir dir;
    const std::string name = dir.write("a.txt", "");
    ScriptedUser user;
    user.type("a");
    user.press(VK_BACKSPACE, KC_ALT);  // Widerrufen
    user.check([](test_support::Screen&) {
        EXPECT_EQ(app_test::editor_text(), "");
        EXPECT_EQ(fUndoDone, 1);
    });
    user.ctrl('s');  // empties the undo history; fUndoDone stays
    user.wait(200);
    open_edit_menu(user);
    // The undo history is empty now, but fUndoDone keeps the item enabled; typing b ends that, and
    // the next save leaves nothing to undo.
    expect_items(user, false, false, true);
    user.type("b");
    user.ctrl('s');
    user.wait(200);
    open_edit_menu(user);
    expect_items(user, false, false, false);
    user.press(VK_F3);
    EXPECT_EQ(user.run({"morvex", name}), 0);
}

TEST(EditMenu, DeleteKeyIsAPlainKeyWithoutSelectionAndTheDeleteCommandWithOne) {
    ScriptedUser user;
    user.type("abcd");
    user.press(VK_HOME);
    user.press(VK_DELETE);  // the edit control's own key: deletes "a"
    user.check([](test_support::Screen&) { EXPECT_EQ(app_test::editor_text(), "bcd"); });
    user.press(VK_END);
    user.press(VK_LEFT, KC_SHIFT).press(VK_LEFT, KC_SHIFT);
    user.press(VK_DELETE);  // command 205 through the accelerator table
    user.check([](test_support::Screen&) { EXPECT_EQ(app_test::editor_text(), "b"); });
    app_test::quit_without_saving(user);
    EXPECT_EQ(user.run({"morvex"}), 0);
}

TEST(EditMenu, CutAndPasteThroughTheirKeys) {
    ScriptedUser user;
    user.type("eins zwei");
    // Selects zwei. The cut leaves eins with its trailing blank, and the paste at the start puts
    // zwei in front of it.
    user.press(VK_LEFT, KC_SHIFT | KC_CTRL);
    user.press(VK_DELETE, KC_SHIFT);  // Ausschneiden
    user.press(VK_HOME);
    user.press(VK_INSERT, KC_SHIFT);  // Einfügen
    user.check([](test_support::Screen&) { EXPECT_EQ(app_test::editor_text(), "zweieins "); });
    app_test::quit_without_saving(user);
    EXPECT_EQ(user.run({"morvex"}), 0);
}

LONG selection_start() {
    // MLFQS_MINSEL gives the lower end of the selection whichever way it was made.
    return LONGFROMMR(WinSendMsg(hwndEdit, MLM_QUERYSEL, MPFROMSHORT(MLFQS_MINSEL), MPVOID));
}

TEST(EditMenu, CtrlVIsFindNextNotPaste) {
    ScriptedUser user;
    user.type("ab ab");
    user.press(VK_LEFT, KC_SHIFT);
    user.press(VK_INSERT, KC_CTRL);  // the clipboard holds "b"
    user.press(VK_HOME);
    user.ctrl('v');  // Find next is disabled: a plain key, and no paste
    // A paste at the start would have given "bab ab".
    user.check([](test_support::Screen&) { EXPECT_EQ(app_test::editor_text(), "ab ab"); });
    user.ctrl('f');
    user.expectDialog("Suchen");
    user.type("ab\n");
    user.check([](test_support::Screen&) { EXPECT_EQ(selection_start(), 0); });
    user.ctrl('v');
    user.check([](test_support::Screen&) {
        // The search goes on behind the match at 0, and the next ab starts at index 3.
        EXPECT_EQ(selection_start(), 3);
        EXPECT_EQ(app_test::editor_text(), "ab ab");
    });
    app_test::quit_without_saving(user);
    EXPECT_EQ(user.run({"morvex"}), 0);
}

TEST(EditMenu, UnknownCommandReachesTheDefaultProcedure) {
    ScriptedUser user;
    user.check([](test_support::Screen&) {
        // No id in resources/ids.h has the value 999, so no command of the program answers to it.
        EXPECT_EQ(LONGFROMMR(WinSendMsg(hwndClient, WM_COMMAND, MPFROMSHORT(999), MPVOID)), 0);
    });
    user.press(VK_F3);
    EXPECT_EQ(user.run({"morvex"}), 0);
}

TEST(ProductInformation, ClosedByOkAndByEsc) {
    for (USHORT key : {VK_NEWLINE, VK_ESC}) {
        SCOPED_TRACE(key);
        ScriptedUser user;
        user.alt('h');
        user.type("p");
        user.expectDialog("Produktinformation");
        user.press(key);
        // The dialog has to be gone before F3, which is meant for the main window.
        user.expectScreenLacks("Produktinformation");
        user.press(VK_F3);
        EXPECT_EQ(user.run({"morvex"}), 0);
    }
}

}  // namespace
