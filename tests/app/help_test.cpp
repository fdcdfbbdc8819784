// Online help: the help instance at start, the Help menu, F1, keys help, the index and help errors.
#include <gtest/gtest.h>

#include <functional>

#include "app/editor_state.h"
#include "pm/core/testing.h"
#include "pm/helpmgr/help_instance.h"
#include "pm/helpmgr/help_view.h"
#include "tests/app/app_fixture.h"

namespace {

using test_support::ScriptedUser;

constexpr const char* kHelpTitle = "Morvex Hilfe";

TEST(Help, MissingLibraryEndsHelpAtStartAndTheEditorRunsWithoutIt) {
    test_support::TempDir empty;
    pm::help::use_library_directory_for_testing(empty.path());
    ScriptedUser user;
    user.expectBox("Hilfe wegen Fehler beendet", "Fehler").answer(MBID_OK);
    user.check([](test_support::Screen&) { EXPECT_EQ(hwndHelp, NULLHANDLE); });
    user.alt('h');
    user.type("h");  // Hilfe für Hilfefunktionen: nothing without help
    user.expectScreenLacks(kHelpTitle);
    user.press(VK_F3);
    EXPECT_EQ(user.run({"morvex"}), 0);
}

TEST(Help, AShutdownWhileTheHelpErrorIsUpEndsAnUnchangedDocumentAtOnce) {
    test_support::TempDir empty;
    pm::help::use_library_directory_for_testing(empty.path());
    const std::string name = empty.write("brief.txt", "alt");
    ScriptedUser user;
    user.expectBox("Hilfe wegen Fehler beendet", "Fehler");
    user.shutdown();
    EXPECT_EQ(user.run({"morvex", name}), 0);
    EXPECT_EQ(test_support::read_file(name), "alt");
    EXPECT_FALSE(test_support::file_exists(name + ".save")) << "nothing was changed";
}

TEST(Help, DamagedLibraryEndsHelpAtStart) {
    test_support::TempDir dir;
    dir.write("MORVEX.HLP", "MXHL kaputt");
    pm::help::use_library_directory_for_testing(dir.path());
    ScriptedUser user;
    user.expectBox("Hilfe wegen Fehler beendet", "Fehler").answer(MBID_OK);
    user.press(VK_F3);
    EXPECT_EQ(user.run({"morvex"}), 0);
}

TEST(Help, UnavailableHelpManagerIsReportedOnce) {
    pm::help::refuse_next_instance_for_testing();
    ScriptedUser user;
    user.expectBox("Hilfe ist nicht verfügbar.", "Fehler").answer(MBID_OK);
    user.expectTitle("MORVEX");
    user.press(VK_F3);
    EXPECT_EQ(user.run({"morvex"}), 0);
}

TEST(Help, KeysHelpShowsTheKeysPanel) {
    ScriptedUser user;
    user.alt('h');
    user.type("t");  // Hilfe für Tasten
    user.expectDialog(kHelpTitle);
    user.expectScreenContains("Tasten");
    user.expectScreenContains("Strg+N");
    user.press(VK_ESC);
    user.expectScreenLacks(kHelpTitle);
    user.press(VK_F3);
    EXPECT_EQ(user.run({"morvex"}), 0);
}

TEST(Help, TheKeyStripShowsEveryKeyOfTheHelpWindowAt80By25) {
    ScriptedUser user;  // 80 x 25: the help window is too narrow for the strip on one row
    user.alt('h');
    user.type("t");
    user.expectDialog(kHelpTitle);
    for (const char* hint :
         {"Esc Schließen", "Tab Verweis", "Eingabetaste Folgen", "Rücktaste Zurück", "Alt+I Index"})
        user.expectScreenContains(hint);
    user.press(VK_ESC);
    user.press(VK_F3);
    EXPECT_EQ(user.run({"morvex"}), 0);
}

TEST(Help, F1OnAMenuItemShowsItsPanel) {
    ScriptedUser user;
    user.alt('d');
    user.press(VK_DOWN);  // ~Öffnen...
    user.press(VK_F1);
    user.expectDialog(kHelpTitle);
    user.expectScreenContains("Öffnen");
    user.expectScreenContains("Strg+O");
    user.press(VK_ESC);
    user.press(VK_F3);
    EXPECT_EQ(user.run({"morvex"}), 0);
}

TEST(Help, F1ElsewhereAndForFindNextShowsTheExtendedHelp) {
    ScriptedUser user;
    user.press(VK_F1);
    user.expectDialog(kHelpTitle);
    user.expectScreenContains("MORVEX-Texteditor");
    user.press(VK_ESC);
    user.type("ab");
    user.press(VK_HOME);
    user.ctrl('f');
    user.type("ab\n");  // found: Suche Nächsten is enabled, and so are Ausschneiden and Kopieren
    user.alt('e');      // Widerrufen is highlighted; Einfügen stays disabled
    for (int i = 0; i < 5; ++i)
        user.press(VK_DOWN);  // Ausschneiden, Kopieren, Löschen, Suchen, Suche Nächsten
    user.press(VK_F1);
    user.expectScreenContains("MORVEX-Texteditor");
    user.press(VK_ESC);
    user.press(VK_F3);
    user.expectBox("Datei vor dem Verlassen sichern?").answer(MBID_NO);
    EXPECT_EQ(user.run({"morvex"}), 0);
}

TEST(Help, HelpIsNotModal) {
    ScriptedUser user;
    user.press(VK_F1);
    user.expectDialog(kHelpTitle);
    user.click(40, 24);  // into the editor, below the help window
    user.type("weiter");
    user.check([](test_support::Screen&) { EXPECT_EQ(app_test::editor_text(), "weiter"); });
    user.press(VK_F3);
    user.expectBox("Datei vor dem Verlassen sichern?").answer(MBID_NO);
    EXPECT_EQ(user.run({"morvex"}), 0);
}

TEST(Help, OutOfMemoryEndsHelpForTheRun) {
    ScriptedUser user;
    user.check(
        [](test_support::Screen&) { WinPostMsg(hwndClient, HM_ERROR, MPFROMLONG(HMERR_NO_MEMORY), MPVOID); });
    user.wait(10);
    user.expectBox("Hilfe wegen Fehler beendet", "Fehler").answer(MBID_OK);
    user.check([](test_support::Screen&) { EXPECT_EQ(hwndHelp, NULLHANDLE); });
    user.alt('h');
    user.type("h");
    user.expectScreenLacks(kHelpTitle);
    user.press(VK_F3);
    EXPECT_EQ(user.run({"morvex"}), 0);
}

TEST(Help, OtherErrorsAreReportedAndHelpStays) {
    ScriptedUser user;
    user.check([](test_support::Screen&) {
        WinPostMsg(hwndClient, HM_ERROR, MPFROMLONG(HMERR_PANEL_NOT_FOUND), MPVOID);
    });
    user.wait(10);
    user.expectBox("Fehler bei Hilfe aufgetreten", "Fehler").answer(MBID_OK);
    user.check([](test_support::Screen&) { EXPECT_NE(hwndHelp, NULLHANDLE); });
    user.alt('h');
    user.type("h");
    user.expectDialog(kHelpTitle);
    user.expectScreenContains("Hilfe für Hilfefunktionen");
    user.press(VK_ESC);
    user.press(VK_F3);
    EXPECT_EQ(user.run({"morvex"}), 0);
}

TEST(Help, IndexLinksLeadToThePanelsAndBackspaceReturns) {
    ScriptedUser user;
    user.alt('h');
    user.type("i");  // Hilfeindex
    user.expectDialog(kHelpTitle);
    user.expectScreenContains("Hilfeindex");
    user.press(VK_TAB);
    user.press(VK_NEWLINE);
    user.expectScreenLacks("Hilfeindex ");
    user.press(VK_BACKSPACE);
    user.expectScreenContains("Hilfeindex");
    user.check([](test_support::Screen&) {  // back where the reader left the index
        EXPECT_EQ(pm::help::view_position(pm::testing::find_window("#HelpView")).selected, 0);
    });
    user.press(VK_ESC);
    user.press(VK_F3);
    EXPECT_EQ(user.run({"morvex"}), 0);
}

TEST(Help, HelpWindowStaysOnTopWithTheKeysAfterTheTerminalChangesSize) {
    ScriptedUser user;
    user.press(VK_F1);
    user.expectDialog(kHelpTitle);
    for (const auto& [cols, rows] : {std::pair{100, 30}, std::pair{80, 25}}) {
        user.resize(cols, rows);
        user.expectDialog(kHelpTitle);
        user.expectScreenContains("MORVEX-Texteditor");
    }
    user.press(VK_TAB);  // the next link of the help panel, no blanks in the document
    user.press(VK_ESC);
    user.expectScreenLacks(kHelpTitle);
    user.wait(200);
    user.expectScreenContains("  Zeile: 1       Spalte: 1");
    user.press(VK_F3);
    EXPECT_EQ(user.run({"morvex"}), 0);
}

// A help request brings the minimised help window back with the panel asked for, and typing in
// between goes to the document.
TEST(Help, ARequestRestoresTheMinimisedHelpWindow) {
    struct Case {
        const char* what;
        std::function<void(ScriptedUser&)> request;
        const char* panel_text;
    };
    const Case cases[] = {
        {"F1", [](ScriptedUser& u) { u.press(VK_F1); }, "MORVEX-Texteditor"},
        {"Hilfeindex", [](ScriptedUser& u) { u.alt('h').type("i"); }, "Alles ersetzen"},
        {"Hilfe für Tasten", [](ScriptedUser& u) { u.alt('h').type("t"); }, "Strg+N"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedUser user;
        user.alt('h').type("h");  // Hilfe für Hilfefunktionen
        user.expectDialog(kHelpTitle);
        user.press(VK_F9, KC_ALT);
        user.type("x");
        user.check([](test_support::Screen& screen) {
            EXPECT_EQ(app_test::editor_text(), "x") << screen.dump();
            EXPECT_TRUE(screen.contains(kHelpTitle)) << "the icon stays in sight\n" << screen.dump();
        });
        c.request(user);
        user.expectDialog(kHelpTitle);
        user.expectScreenContains(c.panel_text);
        user.check([](test_support::Screen& screen) {
            SWP swp{};
            WinQueryWindowPos(WinQueryWindow(pm::testing::find_window("#HelpView"), QW_PARENT), &swp);
            EXPECT_FALSE(swp.fl & SWP_MINIMIZE) << screen.dump();
        });
        user.press(VK_ESC);
        user.press(VK_F3);
        user.expectBox("Datei vor dem Verlassen sichern?").answer(MBID_NO);
        EXPECT_EQ(user.run({"morvex"}), 0);
    }
}

pm::help::ViewPosition help_position() {
    return pm::help::view_position(pm::testing::find_window("#HelpView"));
}

TEST(Help, ClicksInTheScrollBarPageThroughThePanel) {
    ScriptedUser user;
    user.press(VK_F1);
    user.expectDialog(kHelpTitle);
    // The help window of the 80 x 25 screen has its scroll bar in column 68, rows 7 to 18: the
    // arrows at both ends, the thumb at the top of the track between them; a page is 11 lines (two rows
    // below it hold the key strip).
    const std::string first_lines = "MORVEX ist ein Texteditor für einfache Textdateien.";
    user.expectScreenContains(first_lines);
    user.click(68, 17);  // below the thumb: a page down
    user.expectScreenLacks(first_lines);
    user.check([](test_support::Screen&) { EXPECT_EQ(help_position().top, 11); });
    user.click(68, 18);  // the down arrow: a line
    user.check([](test_support::Screen&) { EXPECT_EQ(help_position().top, 12); });
    user.click(68, 7);  // the up arrow
    user.check([](test_support::Screen&) { EXPECT_EQ(help_position().top, 11); });
    user.click(68, 8);  // above the thumb: back up
    user.expectScreenContains(first_lines);
    user.press(VK_ESC);
    user.press(VK_F3);
    EXPECT_EQ(user.run({"morvex"}), 0);
}

TEST(Help, TheThumbDragsThroughThePanel) {
    ScriptedUser user;
    user.press(VK_F1);
    user.expectDialog(kHelpTitle);
    int end_top = 0;
    user.press(VK_END);
    user.check([&](test_support::Screen&) { end_top = help_position().top; });
    user.press(VK_HOME);
    user.drag(68, 8, 68, 17);  // the thumb from the top of the track to its bottom
    user.check([&](test_support::Screen&) {
        EXPECT_GT(end_top, 0);
        EXPECT_EQ(help_position().top, end_top);
    });
    user.expectScreenContains("Siehe auch:");
    user.drag(68, 17, 60, 3);  // back up, beside the bar and above it
    user.check([](test_support::Screen&) { EXPECT_EQ(help_position().top, 0); });
    user.press(VK_ESC);
    user.press(VK_F3);
    EXPECT_EQ(user.run({"morvex"}), 0);
}

// Tab and Shift+Tab count from the links in view, wherever the reader has scrolled to.
TEST(Help, TabGoesToTheLinksInView) {
    ScriptedUser user;
    user.press(VK_F1);
    user.expectDialog(kHelpTitle);
    pm::help::ViewPosition at_end;
    user.press(VK_TAB);
    user.check([](test_support::Screen&) { EXPECT_EQ(help_position().selected, 0); });
    user.press(VK_END);
    user.check([&](test_support::Screen&) { at_end = help_position(); });
    user.press(VK_TAB);  // the first link in view at the end, not the first of the panel
    user.check([&](test_support::Screen&) {
        EXPECT_GT(help_position().selected, 1);
        EXPECT_EQ(help_position().top, at_end.top);
    });
    int first_in_view = 0;
    user.check([&](test_support::Screen&) { first_in_view = help_position().selected; });
    user.press(VK_TAB);
    user.check([&](test_support::Screen&) { EXPECT_EQ(help_position().selected, first_in_view + 1); });
    user.press(VK_BACKTAB);
    user.press(VK_BACKTAB);  // before the first link in view: the view scrolls up to it
    user.check([&](test_support::Screen&) {
        EXPECT_EQ(help_position().selected, first_in_view - 1);
        EXPECT_LT(help_position().top, at_end.top);
    });
    user.press(VK_HOME);
    user.press(VK_PAGEDOWN);
    user.press(VK_BACKTAB);  // the last link in view or above it, not the last of the panel
    user.check([&](test_support::Screen&) {
        EXPECT_LT(help_position().selected, first_in_view);
        EXPECT_EQ(help_position().top, 11);  // a page
    });
    user.press(VK_ESC);
    user.press(VK_F3);
    EXPECT_EQ(user.run({"morvex"}), 0);
}

}  // namespace
