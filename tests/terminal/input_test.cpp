// Input through a real terminal reaches the editor: typed UTF-8, a bracketed paste, the mouse.
#include <gtest/gtest.h>

#include "tests/terminal/editor_screen.h"
#include "tests/terminal/editor_session.h"
#include "tests/terminal/terminal_keys.h"

namespace {

TEST(TerminalInput, TypedUtf8AppearsInTheEditor) {
    terminal_tests::EditorSession editor;
    // The literal is split because a hex escape takes in every hex digit after it, so an "e"
    // directly behind \x9f would become part of that escape.
    editor->send_keys(
        "Gr\xc3\xbc\xc3\x9f"
        "e");
    EXPECT_TRUE(editor->wait_for_text("Grüße")) << editor->dump();
}

TEST(TerminalInput, BracketedPasteIsInsertedAsText) {
    terminal_tests::EditorSession editor;
    // The carriage return between the paste markers is the line break, and the two halves are
    // looked for separately because a row of the screen holds only one of them.
    editor->send_keys("\x1b[200~eins\rzwei \xc3\xa4\x1b[201~");
    EXPECT_TRUE(editor->wait_for([&] {
        return editor->screen_contains("eins") && editor->screen_contains("zwei ä");
    })) << editor->dump();
}

TEST(TerminalInput, PasteThatLostItsEndMarkerIsTakenAndLaterKeysAreKeys) {
    terminal_tests::EditorSession editor;
    // No closing \x1b[201~ follows, so the text has to appear without it. F3 must then act as a
    // key again, and the unsaved text makes it ask.
    editor->send_keys("\x1b[200~halb");
    EXPECT_TRUE(editor->wait_for_text("halb")) << editor->dump();
    editor->send_keys(terminal_tests::keys::kF3);
    EXPECT_TRUE(editor->wait_for_text("Datei vor dem Verlassen sichern?")) << editor->dump();
}

TEST(TerminalInput, ClickOnTheMenuBarOpensTheSubmenu) {
    terminal_tests::EditorSession editor;
    const int row = terminal_tests::menu_bar_row(editor.terminal());
    ASSERT_GE(row, 0);
    const int col = static_cast<int>(editor->screen_text(row).find("Datei"));
    // Mouse reports count from 1 and the screen from 0. With "Datei" at column 2 of row 1 this
    // gives "4;2", the cell of its second letter.
    const std::string at = std::to_string(col + 2) + ";" + std::to_string(row + 1);
    editor->send_keys("\x1b[<0;" + at + "M\x1b[<0;" + at + "m");
    EXPECT_TRUE(editor->wait_for_text("Verlassen...")) << editor->dump();
}

TEST(TerminalInput, CtrlLRepaintsWhatABackgroundJobOverwrote) {
    terminal_tests::EditorSession editor;
    editor->send_keys("Hallo");
    ASSERT_TRUE(terminal_tests::status_shows(editor.terminal(), 1, 6, true));
    editor->show_foreign_output("\x1b[H\x1b[2J[1]+  Fertig    make\r\n");
    // Makes sure the text is really gone, or the check after Ctrl+L would pass without a repaint.
    ASSERT_FALSE(editor->screen_contains("Hallo"));
    editor->send_keys("\x0c");  // Strg+L
    EXPECT_TRUE(terminal_tests::text_row_shows(editor.terminal(), 0, "Hallo"));
    EXPECT_TRUE(terminal_tests::status_shows(editor.terminal(), 1, 6, true)) << "the key reached no window";
    EXPECT_TRUE(editor->wait_for([&] { return !editor->screen_contains("Fertig"); })) << editor->dump();
    EXPECT_GE(terminal_tests::menu_bar_row(editor.terminal()), 0) << editor->dump();
}

}  // namespace
