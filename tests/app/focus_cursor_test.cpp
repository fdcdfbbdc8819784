// The terminal cursor stands on the focus at every flush, so that screen readers read what the
// user is on: shown as the caret in the text and in entry fields, placed but hidden elsewhere.
#include <gtest/gtest.h>

#include <functional>

#include "tests/support/scripted_user.h"

namespace {

using test_support::ScriptedUser;

TEST(FocusCursor, StandsOnTheFocusShownOnlyAsACaret) {
    struct Case {
        const char* what;
        // Adds the steps that lead to the focus under test; they run with the rest of the script
        // in run().
        std::function<void(ScriptedUser&)> reach;
        const char* text;  // what begins at the cursor; nullptr: any link text
        bool caret;
    };
    // "\x99" stands apart from "ffnen..." because a hex escape takes in every hex digit after it
    // and would swallow the two f's.
    const Case cases[] = {
        {"the text", [](ScriptedUser&) {}, "Hallo", true},
        {"the menu bar", [](ScriptedUser& u) { u.press(VK_F10); }, "Datei", false},
        {"a pull-down", [](ScriptedUser& u) { u.alt('d'); }, "Neu", false},
        {"its next item", [](ScriptedUser& u) { u.alt('d').press(VK_DOWN); },
         "\x99"
         "ffnen...",
         false},
        {"an entry field", [](ScriptedUser& u) { u.ctrl('f').type("abc").press(VK_HOME); }, "abc", true},
        {"the default button", [](ScriptedUser& u) { u.ctrl('f').press(VK_TAB); }, "Suchen", false},
        {"another button", [](ScriptedUser& u) { u.ctrl('f').press(VK_TAB).press(VK_TAB); }, "Abbruch",
         false},
        {"a message box's button",
         [](ScriptedUser& u) { u.press(VK_F3).expectBox("Datei vor dem Verlassen sichern?"); }, "Ja", false},
        {"a help link", [](ScriptedUser& u) { u.press(VK_F1).press(VK_TAB); }, nullptr, false},
        {"a help panel", [](ScriptedUser& u) { u.press(VK_F1); }, "MORVEX ist ein Texteditor", false},
        {"the panel a link led to",
         [](ScriptedUser& u) {
             // Waits until the first panel's text is gone, so that the cursor is checked on the
             // linked one.
             u.press(VK_F1).press(VK_TAB).press(VK_NEWLINE).expectScreenLacks("MORVEX ist");
         },
         "Das Men", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedUser user;
        // The typed word gives the cursor something to stand on and marks the document as changed,
        // so F3 brings the save question in each case.
        user.type("Hallo").press(VK_HOME);
        c.reach(user);
        user.check([&](test_support::Screen& screen) {
            const auto& cursor = screen.cursor();
            EXPECT_EQ(cursor.visible, c.caret) << screen.dump();
            // A hidden cursor still has to be placed, else its row and column would tell nothing.
            EXPECT_TRUE(cursor.visible || cursor.placed);
            const std::string at = screen.line(cursor.row).substr(static_cast<std::size_t>(cursor.col));
            if (c.text)
                EXPECT_TRUE(at.starts_with(c.text)) << test_support::quoted_text(at) << "\n" << screen.dump();
            else
                EXPECT_NE(at.front(), ' ') << screen.dump();
        });
        // The Escs close whatever `reach` opened. In the message box case they dismiss the
        // question that is already up, and F3 then asks it again.
        user.press(VK_ESC).press(VK_ESC).press(VK_F3);
        user.expectBox("Datei vor dem Verlassen sichern?").answer(MBID_NO);
        EXPECT_EQ(user.run({"morvex"}), 0);
    }
}

}  // namespace
