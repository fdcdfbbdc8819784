// A terminal size change while the editor shows a dialog, a message box or a menu: the modal
// window stays on top, drawn, and keeps the keyboard; the document behind it gets no key; a menu
// gives the keys back to the document when it is closed; a frame moved by keyboard keeps the keys.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <tuple>
#include <utility>

#include "app/editor_state.h"
#include "pm/core/testing.h"
#include "pm/core/window.h"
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

// A menu, pulled down (Alt+D) or only the bar in menu mode (F10), open during a terminal size
// change: after Esc the typed keys go into the document.
TEST(ModalResize, KeysReachTheDocumentAfterAMenuOpenDuringATerminalSizeChangeIsClosed) {
    for (const bool pulled_down : {true, false}) {
        SCOPED_TRACE(pulled_down ? "pulled down" : "menu bar");
        ScriptedUser user;
        if (pulled_down)
            user.alt('d').expectScreenContains("Sichern unter...");
        else
            user.press(VK_F10);
        user.resize(100, 30);
        user.press(VK_ESC).press(VK_ESC);
        user.expectScreenLacks("Sichern unter...");
        user.type("ab");
        user.wait(200);
        user.expectScreenContains("* Zeile: 1       Spalte: 3");
        user.press(VK_F3);
        user.expectBox("Datei vor dem Verlassen sichern?").answer(MBID_NO);
        EXPECT_EQ(user.run({"morvex"}), 0);
    }
}

TEST(ModalResize, FrameMovedByKeyboardKeepsTheKeysThroughATerminalSizeChange) {
    ScriptedUser user;
    user.alt(' ').type("w");  // Wiederherstellen
    user.alt(' ').type("v");  // Verschieben
    user.press(VK_RIGHT);
    user.resize(60, 20);
    user.press(VK_RIGHT).press(VK_ENTER);  // still moving; Enter ends it
    user.type("x");
    user.wait(200);
    user.expectScreenContains("* Zeile: 1       Spalte: 2");
    user.press(VK_F3);
    user.expectBox("Datei vor dem Verlassen sichern?").answer(MBID_NO);
    EXPECT_EQ(user.run({"morvex"}), 0);
}

// After the terminal shrinks and grows again, a message box and a dialog stand where they stood:
// the box centred over the editor, the dialog at its template place.
TEST(ModalResize, BoxesAndDialogsReturnToTheirPlaceAfterTheTerminalShrinksAndGrows) {
    struct Case {
        const char* what;
        std::function<void(ScriptedUser&)> open;
        std::function<void(ScriptedUser&)> close;
    };
    const Case cases[] = {
        {"Find dialog", [](ScriptedUser& user) { user.type("a").ctrl('f').expectDialog("Suchen"); },
         [](ScriptedUser& user) {
             user.press(VK_ESC).press(VK_F3);
             user.expectBox("Datei vor dem Verlassen sichern?").answer(MBID_NO);
         }},
        {"exit question",
         [](ScriptedUser& user) {
             user.type("a").press(VK_F3);
             user.expectBox("Datei vor dem Verlassen sichern?", "Editor beenden");
         },
         [](ScriptedUser& user) { user.expectBox("Datei vor dem Verlassen sichern?").answer(MBID_NO); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedUser user(100, 30);
        pm::CellRect before;
        const auto place = [] { return pm::screen_cells(pm::testing::top_level_windows().front()); };
        c.open(user);
        user.check([&](test_support::Screen&) { before = place(); });
        user.resize(30, 8);
        user.check([&](test_support::Screen&) {
            EXPECT_EQ(place().col, 0);  // moved to make room
        });
        user.resize(100, 30);
        user.check([&](test_support::Screen& screen) {
            const pm::CellRect after = place();
            EXPECT_EQ(std::tie(after.col, after.row, after.cols, after.rows),
                      std::tie(before.col, before.row, before.cols, before.rows))
                << screen.dump();
        });
        c.close(user);
        EXPECT_EQ(user.run({"morvex"}), 0);
    }
}

}  // namespace

namespace {

// Small screens: a pull-down taller than the screen scrolls to its highlighted item, and a
// dialog or box is moved fully onto the screen, and back to its own place when the screen grows.
TEST(SmallScreens, APulldownTallerThanTheScreenScrollsToTheHighlightedItem) {
    ScriptedUser user(40, 12);
    user.alt('e');
    user.expectScreenContains("Suchen...");
    user.check([](test_support::Screen& screen) {
        EXPECT_FALSE(screen.contains("Gehe zu Zeile...")) << screen.dump();
        EXPECT_NE(screen.line(11).find('\x1f'), std::string::npos) << "a mark for more below\n"
                                                                   << screen.dump();
    });
    user.press(VK_UP);  // round to the last item
    user.check([](test_support::Screen& screen) {
        const auto item = screen.find("Gehe zu Zeile...");
        ASSERT_TRUE(item) << screen.dump();
        EXPECT_EQ(screen.cursor().row, item->row) << "the cursor on the highlighted item";
        EXPECT_NE(screen.line(0).find('\x1e'), std::string::npos) << "a mark for more above\n"
                                                                  << screen.dump();
    });
    user.press(VK_NEWLINE);
    user.expectScreenContains("Zeilennummer:");
    user.press(VK_ESC);
    user.press(VK_F3);
    EXPECT_EQ(user.run({"morvex"}), 0);
}

TEST(SmallScreens, ADialogComesBackToItsOwnPlaceWhenTheScreenGrows) {
    std::optional<test_support::Position> own;  // where the Find dialog's label stands at 80 x 25
    ScriptedUser user;
    user.ctrl('f').expectDialog("Suchen");
    user.check([&](test_support::Screen& screen) { own = screen.find("Suchbegriff:"); });
    user.press(VK_ESC);
    for (const auto& [cols, rows] : {std::pair{20, 6}, std::pair{40, 12}}) {
        SCOPED_TRACE(cols);
        user.resize(cols, rows);
        user.ctrl('f').expectScreenContains("Suchbegriff:");
        user.check([](test_support::Screen& screen) {
            EXPECT_TRUE(screen.line(0).starts_with("[\xcd]"))
                << "larger than the screen, its top-left corner stays in sight\n"
                << screen.dump();
        });
        user.resize(80, 25);
        user.expectDialog("Suchen");
        user.check([&](test_support::Screen& screen) {
            EXPECT_EQ(screen.find("Suchbegriff:"), own) << screen.dump();
        });
        user.press(VK_ESC);
    }
    user.press(VK_F3);
    EXPECT_EQ(user.run({"morvex"}), 0);
}

TEST(SmallScreens, AMessageBoxIsMovedFullyOntoTheScreenAndBack) {
    ScriptedUser user;
    user.type("a");
    user.press(VK_F3);
    user.expectBox("Datei vor dem Verlassen sichern?", "Editor beenden");
    std::optional<test_support::Position> own;
    user.check([&](test_support::Screen& screen) { own = screen.find("Editor beenden"); });
    user.resize(40, 12);
    user.check([](test_support::Screen& screen) {
        const auto title = screen.find("Editor beenden");
        ASSERT_TRUE(title) << screen.dump();
        const auto bottom = screen.find("\xc8\xcd", title->row);  // the box's lower-left corner
        ASSERT_TRUE(bottom) << "the whole box is on the screen\n" << screen.dump();
    });
    user.resize(80, 25);
    user.check([&](test_support::Screen& screen) {
        EXPECT_EQ(screen.find("Editor beenden"), own) << screen.dump();
    });
    user.expectBox("Datei vor dem Verlassen sichern?").answer(MBID_NO);
    EXPECT_EQ(user.run({"morvex"}), 0);
}

}  // namespace
