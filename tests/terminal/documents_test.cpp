// Documents in a real terminal: a file from the command line edited and saved byte for byte,
// Open through the file dialog with the keyboard and with the mouse, Save as (asking before it
// replaces a file), the exit question answered "Ja", and the recovery file of a lost terminal.
#include <gtest/gtest.h>

#include <string>

#include "tests/terminal/editor_screen.h"
#include "tests/terminal/editor_session.h"
#include "tests/terminal/terminal_keys.h"

namespace {

using namespace terminal_tests;
using test_support::read_file;

::testing::AssertionResult title_names(test_support::TerminalSession& terminal, std::string_view file) {
    // The title is read anew on each try. Only its start and end are compared, so a path may stand
    // between them; callers that pass a leading backslash also make sure that the whole file name
    // was matched, not just the tail of a longer one.
    const auto names = [&] {
        const std::string title = terminal.title();
        return title.starts_with("MORVEX -- ") && title.ends_with(file);
    };
    if (terminal.wait_for(names)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "title \"" << terminal.title() << "\", expected the name " << file;
}

TEST(DocumentsInTerminal, EditedAsciiFileIsSavedWithCrLfInTheLocalesUtf8) {
    test_support::TempDir files;
    const auto file = files.write("brief.txt", "eins\r\nzwei\r\n");
    EditorSession editor({file.string()});
    auto& terminal = editor.terminal();
    // The second line on the screen shows that the file is loaded before any key is sent.
    ASSERT_TRUE(text_row_shows(terminal, 1, "zwei"));
    EXPECT_TRUE(title_names(terminal, "brief.txt"));
    // The two bytes are one "ä" in UTF-8, and "\r" is the Enter key. The new line goes in before
    // "eins", which moves down to the second line.
    editor->send_keys("null \xc3\xa4\r");
    editor->send_keys(keys::kCtrlEnd);
    editor->send_keys("drei");
    ASSERT_TRUE(text_row_shows(terminal, 3, "drei"));
    EXPECT_TRUE(status_shows(terminal, 4, 5, true));
    editor->send_keys(keys::ctrl('s'));
    EXPECT_TRUE(status_shows(terminal, 4, 5, false));
    editor->send_keys(keys::kF3);  // clean: no question
    EXPECT_EQ(editor->exit_status(), 0) << editor->dump();
    // The line made with Enter gets CR LF like those of the file, and no line end is added after
    // "drei".
    EXPECT_EQ(read_file(file), "null \xc3\xa4\r\neins\r\nzwei\r\ndrei");
}

TEST(DocumentsInTerminal, OpenWithTheKeyboardTypingTheName) {
    EditorSession editor;
    auto& terminal = editor.terminal();
    // The file is written into the editor's own directory, so the bare name typed below is enough
    // to find it.
    editor.directory().write("brief.txt", "Lieber Leser,\r\nhallo.\r\n");
    editor->send_keys(keys::ctrl('o'));
    ASSERT_TRUE(editor->wait_for_text("Dateiname:")) << editor->dump();
    editor->send_keys("brief.txt");
    editor->send_keys(keys::kEnter);
    EXPECT_TRUE(text_row_shows(terminal, 0, "Lieber Leser,"));
    EXPECT_TRUE(text_row_shows(terminal, 1, "hallo."));
    EXPECT_FALSE(editor->screen_contains("Dateiname:")) << editor->dump();
    EXPECT_TRUE(title_names(terminal, "\\brief.txt"));
    EXPECT_TRUE(status_shows(terminal, 1, 1, false));
}

TEST(DocumentsInTerminal, OpenWithTheMouseClickingAFileAndOk) {
    EditorSession editor;
    auto& terminal = editor.terminal();
    editor.directory().write("a.txt", "Inhalt von a\r\n");
    editor.directory().write("b.txt", "Inhalt von b\r\n");
    editor->send_keys(keys::ctrl('o'));
    // The label and the file's entry are awaited together, because the click below needs the
    // entry's position and that is looked up only once.
    ASSERT_TRUE(editor->wait_for([&] {
        return editor->screen_contains("Dateien:") && editor->screen_contains("b.txt");
    })) << editor->dump();
    const auto entry = find_on_screen(terminal, "b.txt");
    editor->send_keys(keys::click(entry.col + 1, entry.row));
    // The chosen file's name goes into the name field, which stands below its label.
    const auto name_field_shows_it = [&] {
        // The row below the label means something only once the label is found, so that is tested
        // first.
        const auto label = find_on_screen(terminal, "Dateiname:");
        return label.found() && editor->screen_text(label.row + 1).find("b.txt") != std::string::npos;
    };
    EXPECT_TRUE(editor->wait_for(name_field_shows_it)) << editor->dump();
    // The spaces around the word tell the button from other text with these letters; the click
    // goes one cell further right, onto the "O".
    const auto ok = find_on_screen(terminal, " OK ");
    ASSERT_TRUE(ok.found()) << editor->dump();
    editor->send_keys(keys::click(ok.col + 1, ok.row));
    EXPECT_TRUE(text_row_shows(terminal, 0, "Inhalt von b"));
    EXPECT_TRUE(title_names(terminal, "\\b.txt"));
}

TEST(DocumentsInTerminal, SaveAsWritesTheDocumentUnderTheNewName) {
    EditorSession editor;
    auto& terminal = editor.terminal();
    editor->send_keys("Neuer Text\rzweite");
    ASSERT_TRUE(text_row_shows(terminal, 1, "zweite"));
    // Ctrl+A is the key for Save as here; it does not select the text.
    editor->send_keys(keys::ctrl('a'));
    ASSERT_TRUE(editor->wait_for_text("Dateiname:")) << editor->dump();
    EXPECT_TRUE(editor->screen_contains("Sichern unter")) << editor->dump();
    editor->send_keys("neu.txt");
    editor->send_keys(keys::kEnter);
    EXPECT_TRUE(title_names(terminal, "\\neu.txt"));
    EXPECT_TRUE(status_shows(terminal, 2, 7, false));
    // Enter was stored as CR LF, and the last line stays without a line end.
    EXPECT_EQ(read_file(editor.directory() / "neu.txt"), "Neuer Text\r\nzweite");
    editor->send_keys(keys::kF3);
    EXPECT_EQ(editor->exit_status(), 0) << editor->dump();
}

// One way to answer the question and what the existing file must hold afterwards.
struct ReplaceAnswer {
    const char* what;
    bool click_ja;  // else Enter, which takes the default button "Nein"
    const char* file_after;
};

TEST(DocumentsInTerminal, SaveAsOverAnExistingFileAsksFirst) {
    // Each answer gets a new editor and a new alt.txt, so the second case does not depend on what
    // the first one did.
    for (const ReplaceAnswer& answer :
         {ReplaceAnswer{"Enter: Nein", false, "bleibt\r\n"}, ReplaceAnswer{"click on Ja", true, "neu"}}) {
        SCOPED_TRACE(answer.what);
        EditorSession editor;
        auto& terminal = editor.terminal();
        const auto file = editor.directory().write("alt.txt", "bleibt\r\n");
        editor->send_keys("neu");
        ASSERT_TRUE(text_row_shows(terminal, 0, "neu"));
        editor->send_keys(keys::ctrl('a'));
        ASSERT_TRUE(editor->wait_for_text("Dateiname:")) << editor->dump();
        editor->send_keys("alt.txt");
        editor->send_keys(keys::kEnter);
        ASSERT_TRUE(editor->wait_for_text("\"alt.txt\" ist bereits vorhanden.")) << editor->dump();
        EXPECT_TRUE(editor->screen_contains("Soll die Datei ersetzt werden?")) << editor->dump();
        if (answer.click_ja) {
            // As with other buttons, the match begins at the space before the label, so the click
            // goes one cell to the right of it.
            const auto ja = find_on_screen(terminal, " Ja ");
            ASSERT_TRUE(ja.found()) << editor->dump();
            editor->send_keys(keys::click(ja.col + 1, ja.row));
            EXPECT_TRUE(title_names(terminal, "\\alt.txt"));
            // The unchanged state is awaited here, so the file is read below only after the save
            // is done.
            EXPECT_TRUE(status_shows(terminal, 1, 4, false));
        } else {
            editor->send_keys(keys::kEnter);
            // The question must be gone first; only then does the check for "Dateiname:" tell that
            // the Save as dialog outlived it.
            ASSERT_TRUE(text_gone(terminal, "ist bereits vorhanden.")) << editor->dump();
            EXPECT_TRUE(editor->screen_contains("Dateiname:")) << "the dialog stays for another name\n"
                                                               << editor->dump();
            editor->send_keys(keys::kEsc);
            EXPECT_TRUE(text_gone(terminal, "Dateiname:")) << editor->dump();
            // Nothing was saved: the text still counts as changed, with the cursor after "neu",
            // and the title has not taken over the refused name.
            EXPECT_TRUE(status_shows(terminal, 1, 4, true));
            EXPECT_EQ(editor->title(), "MORVEX");
        }
        // With "Ja" the file holds just "neu", so nothing of the longer old content is left behind
        // it.
        EXPECT_EQ(read_file(file), answer.file_after);
    }
}

TEST(DocumentsInTerminal, ExitQuestionAnsweredJaSavesAndEnds) {
    test_support::TempDir files;
    const auto file = files.write("alt.txt", "alt\r\n");
    EditorSession editor({file.string()});
    auto& terminal = editor.terminal();
    ASSERT_TRUE(text_row_shows(terminal, 0, "alt"));
    // The cursor starts before "alt", so the typed text goes in front of it.
    editor->send_keys("neu ");
    ASSERT_TRUE(text_row_shows(terminal, 0, "neu alt"));
    editor->send_keys(keys::kF3);
    ASSERT_TRUE(editor->wait_for_text("Datei vor dem Verlassen sichern?")) << editor->dump();
    EXPECT_TRUE(editor->screen_contains("Editor beenden")) << editor->dump();
    editor->send_keys(keys::kEnter);  // Ja, the default button
    // The file is read only after the program has ended, when the save that "Ja" asked for must be
    // complete.
    EXPECT_EQ(editor->exit_status(), 0) << editor->dump();
    EXPECT_EQ(read_file(file), "neu alt\r\n");
    EXPECT_EQ(test_support::modes_left_on(terminal), "");
}

TEST(DocumentsInTerminal, LostTerminalWithChangesLeavesARecoveryFileBesideTheDocument) {
    test_support::TempDir files;
    const auto file = files.write("brief.txt", "alt\r\n");
    EditorSession editor({file.string()});
    ASSERT_TRUE(text_row_shows(editor.terminal(), 0, "alt"));
    editor->send_keys("neu ");
    // Waiting for the changed state at column 5 makes sure that all four typed characters are in
    // the document before the terminal goes away.
    ASSERT_TRUE(status_shows(editor.terminal(), 1, 5, true));
    editor->hang_up();
    EXPECT_EQ(editor->exit_status(), 0) << "still running after the hang-up, or ended by the signal";
    EXPECT_EQ(read_file(file), "alt\r\n");
    // The changes go to a second file, named like the document with ".save" added, while the
    // document itself keeps its old content.
    EXPECT_EQ(read_file(files / "brief.txt.save"), "neu alt\r\n");
}

}  // namespace
