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

// A dialog or box the user opens and closes again by keys.
struct ModalCase {
    const char* what;
    std::function<void(ScriptedUser&)> open;
    std::function<void(ScriptedUser&)> close;
};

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
    const ModalCase cases[] = {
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
    for (const ModalCase& c : cases) {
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
    // With the mouse: each press on the mark in the bottom border scrolls one item on.
    user.alt('e');
    user.click(21, 11).click(21, 11);  // the mark in the middle of the box's 37 columns from column 3
    user.expectScreenContains("Gehe zu Zeile...");
    user.click(10, 10);
    user.expectScreenContains("Zeilennummer:");
    user.press(VK_ESC);
    user.press(VK_F3);
    EXPECT_EQ(user.run({"morvex"}), 0);
}

// A dialog or box opened on a small screen stands fully on it where it fits (at the top-left
// corner where it does not), and goes to its own place when the screen grows; one the user
// moved stays where the user put it.
TEST(SmallScreens, ADialogOpenedOnASmallScreenGoesToItsOwnPlaceWhenTheScreenGrows) {
    const ModalCase cases[] = {
        {"Find dialog", [](ScriptedUser& user) { user.ctrl('f').expectScreenContains("Suchbegriff:"); },
         [](ScriptedUser& user) { user.press(VK_ESC); }},
        {"exit question",
         [](ScriptedUser& user) { user.press(VK_F3).expectScreenContains("Editor beenden"); },
         [](ScriptedUser& user) { user.press(VK_ESC); }},
    };
    const auto place = [] { return pm::screen_cells(pm::testing::top_level_windows().front()); };
    for (const ModalCase& c : cases) {
        for (const auto& [cols, rows] : {std::pair{20, 6}, std::pair{40, 12}}) {
            SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(cols) + " x " + std::to_string(rows));
            ScriptedUser user;
            user.type("a");
            pm::CellRect own;
            c.open(user);
            user.check([&](test_support::Screen&) { own = place(); });
            c.close(user);
            user.resize(cols, rows);
            c.open(user);
            user.check([&, cols = cols, rows = rows](test_support::Screen& screen) {
                const pm::CellRect now = place();
                EXPECT_GE(now.col, 0);
                EXPECT_GE(now.row, 0);
                if (now.cols <= cols)
                    EXPECT_LE(now.col + now.cols, cols) << "fully on the screen\n" << screen.dump();
                else
                    EXPECT_EQ(now.col, 0) << "its left edge in sight\n" << screen.dump();
                if (now.rows <= rows)
                    EXPECT_LE(now.row + now.rows, rows) << "fully on the screen\n" << screen.dump();
                else
                    EXPECT_EQ(now.row, 0) << "its title in sight\n" << screen.dump();
            });
            user.resize(80, 25);
            user.check([&](test_support::Screen& screen) {
                // Where it stood at this size (a box laid out for the small screen, centred as one).
                const pm::CellRect now = place();
                EXPECT_NEAR(2 * now.col + now.cols, 2 * own.col + own.cols, 1) << screen.dump();
                EXPECT_NEAR(2 * now.row + now.rows, 2 * own.row + own.rows, 1) << screen.dump();
            });
            // Moved by the user, it keeps that place through the next size change.
            pm::CellRect unmoved, moved;
            user.check([&](test_support::Screen&) { unmoved = place(); });
            user.alt(' ').type("v").press(VK_LEFT).press(VK_ENTER);
            user.check([&](test_support::Screen&) {
                moved = place();
                EXPECT_EQ(moved.col, unmoved.col - 1);
            });
            user.resize(cols, rows);
            user.resize(80, 25);
            user.check([&](test_support::Screen& screen) {
                EXPECT_EQ(place().col, moved.col) << screen.dump();
                EXPECT_EQ(place().row, moved.row) << screen.dump();
            });
            c.close(user);
            user.press(VK_F3);
            user.expectBox("Datei vor dem Verlassen sichern?").answer(MBID_NO);
            EXPECT_EQ(user.run({"morvex"}), 0);
        }
    }
}

}  // namespace
