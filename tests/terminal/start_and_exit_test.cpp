// The editor in a real terminal: what it shows at start, its title, and how it ends.
#include <gtest/gtest.h>

#include <csignal>

#include "tests/terminal/editor_session.h"

namespace {

// Each test starts its own EditorSession, acts on it with keys, a signal, a resize or a hang-up,
// and then reads back the screen, the terminal modes or the exit status. States the editor reaches
// in its own time are checked through wait_for. Where an ending is tested, the status is read
// before the modes, so the modes are those left behind by a finished program.
TEST(EditorInTerminal, StartsWithFrameMenuBarAndTitle) {
    terminal_tests::EditorSession editor;
    EXPECT_TRUE(editor->wait_for([&] { return editor->title() == "MORVEX"; }))
        << "title: " << editor->title();
    EXPECT_TRUE(editor->screen_contains("MORVEX")) << editor->dump();
    // In xterm terms: alternate screen, mouse buttons, mouse drags, SGR mouse reports and
    // bracketed paste.
    for (int mode : {1049, 1000, 1002, 1006, 2004}) EXPECT_EQ(editor->mode(mode), true) << "mode " << mode;
}

TEST(EditorInTerminal, MenuBarMnemonicsAreUnderlined) {
    terminal_tests::EditorSession editor;
    const int row = terminal_tests::menu_bar_row(editor.terminal());
    ASSERT_GE(row, 0);
    const std::string text = editor->screen_text(row);
    const struct {
        const char* item;
        std::size_t mnemonic;  // index of the underlined letter
    } items[] = {{"Datei", 0}, {"Editieren", 0}, {"Hilfe", 0}};
    for (const auto& item : items) {
        // A missing item gives npos, which the cast turns into -1 for the next check to catch. The
        // byte offset doubles as the column, so each cell before the item must take one byte.
        const auto at = static_cast<int>(text.find(item.item));
        ASSERT_GE(at, 0) << item.item;
        EXPECT_TRUE(editor->cell(at + static_cast<int>(item.mnemonic), row).underline) << item.item << "\n"
                                                                                       << editor->dump();
        // The second letter must be plain, or underlining the whole item would pass.
        EXPECT_FALSE(editor->cell(at + 1, row).underline) << item.item;
    }
}

TEST(EditorInTerminal, F3EndsWithStatusZeroAndTheTerminalRestored) {
    terminal_tests::EditorSession editor;
    editor->send_keys("\x1bOR");
    EXPECT_EQ(editor->exit_status(), 0) << editor->dump();
    EXPECT_EQ(test_support::modes_left_on(editor.terminal()), "");
    // False is stricter than not true: a mode that was never set has no value and would fail here.
    EXPECT_EQ(editor->mode(1049), false);
}

TEST(EditorInTerminal, SigtermWithoutChangesEndsWithStatusZero) {
    terminal_tests::EditorSession editor;
    editor->send_signal(SIGTERM);
    EXPECT_EQ(editor->exit_status(), 0) << editor->dump();
    EXPECT_EQ(test_support::modes_left_on(editor.terminal()), "");
}

TEST(EditorInTerminal, LostTerminalEndsTheProgram) {
    terminal_tests::EditorSession editor;
    editor->hang_up();
    // Any status will do; only the ending itself is required.
    EXPECT_TRUE(editor->exit_status().has_value()) << "still running after the hang-up";
}

TEST(EditorInTerminal, ResizeRedrawsTheFrameAtTheNewSize) {
    terminal_tests::EditorSession editor;
    editor->resize(100, 30);
    // The frame reaches into the columns and rows the terminal gained.
    const auto grown = [&] {
        // Index 80 is the first column beyond an 80-column screen.
        for (int row = 0; row < 30; ++row)
            if (editor->screen_text(row).find_first_not_of(" ", 80) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(editor->wait_for(grown)) << editor->dump();
    EXPECT_TRUE(editor->wait_for([&] { return terminal_tests::menu_bar_row(editor.terminal()) >= 0; }))
        << editor->dump();
    editor->send_keys("\x1bOR");
    EXPECT_EQ(editor->exit_status(), 0);
}

}  // namespace
