// The recovery file in a real terminal, for every way the program is ended from outside with
// unsaved changes: interrupts and hang-ups end it with the text kept, a shutdown keeps the text
// at once and still asks.
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <filesystem>

#include "tests/terminal/editor_screen.h"
#include "tests/terminal/editor_session.h"
#include "tests/terminal/terminal_keys.h"

namespace {

using namespace terminal_tests;
using test_support::read_file;

// Starts the editor on brief.txt ("alt") and types "neu " into it.
struct ChangedDocument {
    test_support::TempDir files;
    std::filesystem::path document = files.write("brief.txt", "alt\r\n");
    // Members are built in this order: the folder, the file in it, then the editor that opens it.
    // They are destroyed in reverse, so the editor goes before its folder.
    std::filesystem::path recovery = files / "brief.txt.save";
    EditorSession editor{{document.string()}};

    ChangedDocument() {
        EXPECT_TRUE(text_row_shows(editor.terminal(), 0, "alt"));
        editor->send_keys("neu ");
        // Four typed characters put the caret at column 5. Waiting for this means a signal sent
        // afterwards finds the change already in the text.
        EXPECT_TRUE(status_shows(editor.terminal(), 1, 5, true));
    }
};

TEST(RecoveryInTerminal, InterruptsAndHangUpsEndTheProgramWithTheTextKept) {
    for (int sig : {SIGINT, SIGQUIT, SIGHUP}) {
        SCOPED_TRACE(strsignal(sig));
        ChangedDocument session;
        session.editor->send_signal(sig);
        // A program killed by a signal reports 128 plus its number, as the SIGKILL tests below
        // expect, so 0 means that the editor ended by itself.
        EXPECT_EQ(session.editor->exit_status(), 0) << "ended by the signal instead of by itself";
        EXPECT_EQ(read_file(session.recovery), "neu alt\r\n");
        // The typed text goes only into the recovery file; the document keeps its old contents
        // because nobody chose to save.
        EXPECT_EQ(read_file(session.document), "alt\r\n");
        EXPECT_EQ(test_support::modes_left_on(session.editor.terminal()), "");
    }
}

TEST(RecoveryInTerminal, AShutdownKeepsTheTextBeforeAskingSoThatKillingTheProgramLosesNothing) {
    ChangedDocument session;
    session.editor->send_signal(SIGTERM);
    ASSERT_TRUE(session.editor->wait_for_text("Datei vor dem Verlassen sichern?")) << session.editor->dump();
    // Read without waiting: the question is already on the screen, so the file must have been
    // written before it was drawn.
    EXPECT_EQ(read_file(session.recovery), "neu alt\r\n");
    // SIGKILL cannot be caught, so the program gets no chance to write anything more. The status
    // is 128 + 9 = 137.
    session.editor->send_signal(SIGKILL);
    EXPECT_EQ(session.editor->exit_status(), 128 + SIGKILL);
    EXPECT_EQ(read_file(session.recovery), "neu alt\r\n");
}

TEST(RecoveryInTerminal, AShutdownAnsweredJaSavesAndRemovesTheRecoveryFile) {
    ChangedDocument session;
    session.editor->send_signal(SIGTERM);
    ASSERT_TRUE(session.editor->wait_for_text("Datei vor dem Verlassen sichern?")) << session.editor->dump();
    session.editor->send_keys(keys::kEnter);  // Ja, the default button
    EXPECT_EQ(session.editor->exit_status(), 0) << session.editor->dump();
    EXPECT_EQ(read_file(session.document), "neu alt\r\n");
    EXPECT_FALSE(std::filesystem::exists(session.recovery));
}

TEST(RecoveryInTerminal, EveryShutdownRewritesTheRecoveryFileAlsoAfterAbbruch) {
    ChangedDocument session;
    session.editor->send_signal(SIGTERM);
    ASSERT_TRUE(session.editor->wait_for_text("Datei vor dem Verlassen sichern?")) << session.editor->dump();
    session.editor->send_keys(keys::kEsc);  // Abbruch: the quit is refused for good
    ASSERT_TRUE(text_gone(session.editor.terminal(), "Datei vor dem Verlassen sichern?"));
    session.editor->send_keys("mehr ");
    // The caret stood at column 5 behind "neu ", and the five characters of "mehr " move it to 10.
    EXPECT_TRUE(status_shows(session.editor.terminal(), 1, 10, true));
    session.editor->send_signal(SIGTERM);
    // The file already exists from the first SIGTERM with "neu alt", so only its new contents show
    // that the second signal wrote it again.
    EXPECT_TRUE(session.editor->wait_for([&] { return read_file(session.recovery) == "neu mehr alt\r\n"; }));
    session.editor->send_signal(SIGKILL);
    EXPECT_EQ(session.editor->exit_status(), 128 + SIGKILL);
    EXPECT_EQ(read_file(session.recovery), "neu mehr alt\r\n");
    // The second shutdown reuses the same recovery file instead of starting a numbered one beside
    // it.
    EXPECT_FALSE(std::filesystem::exists(session.files / "brief.txt-2.save"));
}

TEST(RecoveryInTerminal, ANewerRecoveryFileIsOfferedAtTheNextStart) {
    test_support::TempDir files;
    const auto document = files.write("brief.txt", "alt\r\n");
    {
        // The inner block ends the first session before the second starts, while the folder
        // outside it keeps the document and the recovery file for both.
        EditorSession editor{{document.string()}};
        ASSERT_TRUE(text_row_shows(editor.terminal(), 0, "alt"));
        editor->send_keys("neu ");
        EXPECT_TRUE(status_shows(editor.terminal(), 1, 5, true));
        editor->send_signal(SIGHUP);
        EXPECT_EQ(editor->exit_status(), 0);
    }
    EditorSession editor{{document.string()}};
    ASSERT_TRUE(editor->wait_for_text("Es gibt eine Wiederherstellungsdatei vom")) << editor->dump();
    editor->send_keys(keys::kEnter);  // Ja, the default button
    EXPECT_TRUE(text_row_shows(editor.terminal(), 0, "neu alt")) << editor->dump();
    // The recovered text counts as changed because the document on disk still holds "alt"; the
    // caret starts at the top, not where the typing stopped.
    EXPECT_TRUE(status_shows(editor.terminal(), 1, 1, true));
    editor->send_keys(keys::ctrl('s'));
    EXPECT_TRUE(status_shows(editor.terminal(), 1, 1, false));
    EXPECT_FALSE(std::filesystem::exists(files / "brief.txt.save")) << "removed by the save";
    EXPECT_EQ(read_file(document), "neu alt\r\n");
}

}  // namespace
