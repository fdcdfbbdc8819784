// Search in a real terminal: Find selects the match on screen, Find next walks on, one round of
// Replace ends in replace all, Go to line brings a line to the top, and the Find dialog outlives
// a resize of the terminal.
#include <gtest/gtest.h>

#include <string>

#include "tests/terminal/editor_screen.h"
#include "tests/terminal/editor_session.h"
#include "tests/terminal/terminal_keys.h"

namespace {

using namespace terminal_tests;

TEST(SearchInTerminal, FindSelectsTheMatchAndFindNextTheNextOne) {
    test_support::TempDir files;
    const auto file = files.write("baer.txt", "Der Bär brummt\r\nnoch ein BÄR\r\n");  // code page 850
    EditorSession editor({file.string()});
    auto& terminal = editor.terminal();
    ASSERT_TRUE(text_row_shows(terminal, 0, "Der Bär brummt"));
    editor->send_keys(keys::ctrl('f'));
    ASSERT_TRUE(editor->wait_for_text("Datei nach Text durchsuchen...")) << editor->dump();
    editor->send_keys("b\xc3\xa4r");  // typed as UTF-8: "bär" matches "Bär" and "BÄR"
    editor->send_keys(keys::kEnter);
    EXPECT_TRUE(text_gone(terminal, "Datei nach Text durchsuchen...")) << editor->dump();
    EXPECT_TRUE(selection_shows(terminal, 0, "....xxx........."));
    EXPECT_TRUE(status_shows(terminal, 1, 5, false));

    editor->send_keys(keys::ctrl('v'));  // Suche Nächsten
    EXPECT_TRUE(selection_shows(terminal, 1, ".........xxx...."));
    EXPECT_EQ(selection_marks(terminal, 0, 16), "................");
    EXPECT_TRUE(status_shows(terminal, 2, 10, false));

    editor->send_keys(keys::ctrl('v'));
    ASSERT_TRUE(editor->wait_for_text("Text nicht gefunden.")) << editor->dump();
    EXPECT_TRUE(editor->screen_contains("Suchen")) << "the box's title\n" << editor->dump();
    editor->send_keys(keys::kEnter);
    EXPECT_TRUE(text_gone(terminal, "Text nicht gefunden.")) << editor->dump();
}

struct PressCase {
    const char* what;
    bool mouse;  // clicked, or reached with Tab and pressed with the space bar
};

TEST(SearchInTerminal, ReplaceRoundEndsWithReplaceAll) {
    for (const PressCase& press :
         {PressCase{"click on Alles ersetzen", true}, PressCase{"Tab to Alles ersetzen, space", false}}) {
        SCOPED_TRACE(press.what);
        test_support::TempDir files;
        const auto file = files.write("alt.txt", "alt und Alt und ALT\r\nnoch alt\r\n");
        EditorSession editor({file.string()});
        auto& terminal = editor.terminal();
        ASSERT_TRUE(text_row_shows(terminal, 0, "alt und Alt und ALT"));
        editor->send_keys(keys::ctrl('r'));
        ASSERT_TRUE(editor->wait_for_text("Datei nach Text durchsuchen und ersetzen...")) << editor->dump();
        editor->send_keys("alt");
        editor->send_keys(keys::kEnter);  // Suchen: the dialog comes back with the first match selected
        ASSERT_TRUE(selection_shows(terminal, 0, "xxx............."));
        ASSERT_TRUE(editor->wait_for_text("Datei nach Text durchsuchen und ersetzen...")) << editor->dump();
        editor->send_keys("neu");  // into the replacement field, which has the focus now
        ASSERT_TRUE(editor->wait_for_text("neu")) << editor->dump();
        if (press.mouse) {
            const auto button = find_on_screen(terminal, "Alles ersetzen");
            ASSERT_TRUE(button.found()) << editor->dump();
            editor->send_keys(keys::click(button.col + 2, button.row));
        } else {
            editor->send_keys(std::string(keys::kTab) + std::string(keys::kTab) + std::string(keys::kTab) +
                              " ");
        }
        ASSERT_TRUE(editor->wait_for_text("Ersetzen beendet.")) << editor->dump();
        EXPECT_FALSE(editor->screen_contains("Datei nach Text durchsuchen")) << editor->dump();
        editor->send_keys(keys::kEnter);
        EXPECT_TRUE(text_gone(terminal, "Ersetzen beendet.")) << editor->dump();
        EXPECT_TRUE(text_row_shows(terminal, 0, "neu und neu und neu"));
        EXPECT_TRUE(text_row_shows(terminal, 1, "noch neu"));
        EXPECT_TRUE(editor->wait_for([&] { return editor->screen_text(kStatusRow).starts_with("* Zeile:"); }))
            << editor->dump();
    }
}

TEST(SearchInTerminal, GoToLineBringsTheLineToTheTopWithTheCursorAtItsStart) {
    test_support::TempDir files;
    std::string lines;
    for (int i = 1; i <= 60; ++i) lines += "Nummer " + std::to_string(i) + "\r\n";
    const auto file = files.write("zeilen.txt", lines);
    EditorSession editor({file.string()});
    auto& terminal = editor.terminal();
    ASSERT_TRUE(text_row_shows(terminal, 0, "Nummer 1"));
    editor->send_keys(keys::ctrl('g'));
    ASSERT_TRUE(editor->wait_for_text("Zeilennummer:")) << editor->dump();
    editor->send_keys("42");
    editor->send_keys(keys::kEnter);
    EXPECT_TRUE(text_gone(terminal, "Zeilennummer:")) << editor->dump();
    EXPECT_TRUE(text_row_shows(terminal, 0, "Nummer 42"));
    EXPECT_TRUE(text_row_shows(terminal, 1, "Nummer 43"));
    EXPECT_TRUE(status_shows(terminal, 42, 1, false));
    EXPECT_EQ(editor->cursor_row(), kFirstTextRow);
    EXPECT_EQ(editor->cursor_col(), kFirstTextCol);
}

struct TerminalSize {
    int cols;
    int rows;
};

TEST(SearchInTerminal, FindDialogStaysUpAndKeepsTheKeysWhenTheTerminalIsResized) {
    for (const TerminalSize size : {TerminalSize{100, 30}, TerminalSize{70, 22}, TerminalSize{60, 20}}) {
        SCOPED_TRACE(std::to_string(size.cols) + " x " + std::to_string(size.rows));
        EditorSession editor;
        editor->send_keys("Text");
        ASSERT_TRUE(text_row_shows(editor.terminal(), 0, "Text"));
        editor->send_keys(keys::ctrl('f'));
        ASSERT_TRUE(editor->wait_for_text("Datei nach Text durchsuchen...")) << editor->dump();
        editor->resize(size.cols, size.rows);
        // The frame is drawn again at the new size: its buttons end the title row.
        const auto redrawn = [&] {
            return editor->screen_text(0).find("[_]") == static_cast<std::size_t>(size.cols - 6);
        };
        ASSERT_TRUE(editor->wait_for(redrawn)) << editor->dump();
        EXPECT_TRUE(editor->wait_for_text("Datei nach Text durchsuchen...")) << "the dialog is gone\n"
                                                                             << editor->dump();
        editor->send_keys("abc");  // into the dialog's field, not into the document
        EXPECT_TRUE(editor->wait_for_text("abc")) << editor->dump();
        // The first text row, behind the edit control's border (0xB3), still reads "Text".
        EXPECT_TRUE(editor->screen_text(kFirstTextRow).starts_with("\xb3Text ")) << "the document changed\n"
                                                                                 << editor->dump();
    }
}

}  // namespace
