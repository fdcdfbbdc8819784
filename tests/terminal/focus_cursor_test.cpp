// The focus in a real terminal: the terminal's cursor goes to the highlighted menu item and to the
// focused button, hidden there, and comes back as the caret in the text; Enter on a focused
// button presses that button.
#include <gtest/gtest.h>

#include <string>

#include "tests/terminal/editor_screen.h"
#include "tests/terminal/editor_session.h"
#include "tests/terminal/terminal_keys.h"

namespace {

using namespace terminal_tests;

// The cursor stands at the first cell of the text's first place on the screen, shown or hidden.
bool cursor_on(const test_support::TerminalSession& terminal, std::string_view text, bool shown) {
    const ScreenPlace place = find_on_screen(terminal, text);
    return place.found() && terminal.cursor_row() == place.row && terminal.cursor_col() == place.col &&
           terminal.mode(25) == shown;
}

TEST(FocusInTerminal, TheCursorFollowsTheFocusAndEnterPressesTheFocusedButton) {
    test_support::TempDir files;
    std::string lines;
    for (int i = 1; i <= 30; ++i) lines += "Nummer " + std::to_string(i) + "\r\n";
    const auto file = files.write("zeilen.txt", lines);
    EditorSession editor({file.string()});
    auto& terminal = editor.terminal();
    ASSERT_TRUE(text_row_shows(terminal, 0, "Nummer 1"));
    editor->send_keys("\x1b[21~");  // F10
    EXPECT_TRUE(editor->wait_for([&] { return cursor_on(terminal, "Datei", false); })) << editor->dump();
    editor->send_keys(keys::kEsc);
    EXPECT_TRUE(editor->wait_for([&] { return cursor_on(terminal, "Nummer 1", true); })) << editor->dump();

    editor->send_keys(keys::ctrl('g'));
    ASSERT_TRUE(editor->wait_for_text("Zeilennummer:")) << editor->dump();
    editor->send_keys("3");
    editor->send_keys(keys::kTab);
    EXPECT_TRUE(editor->wait_for([&] { return cursor_on(terminal, "OK", false); })) << editor->dump();
    editor->send_keys(keys::kTab);
    EXPECT_TRUE(editor->wait_for([&] { return cursor_on(terminal, "Abbruch", false); })) << editor->dump();
    editor->send_keys(keys::kEnter);  // Abbruch: the cursor stays on line 1
    EXPECT_TRUE(text_gone(terminal, "Zeilennummer:")) << editor->dump();
    EXPECT_TRUE(editor->wait_for([&] { return cursor_on(terminal, "Nummer 1", true); })) << editor->dump();
    EXPECT_TRUE(status_shows(terminal, 1, 1, false));
}

}  // namespace
