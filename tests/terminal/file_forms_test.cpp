// Files of a Linux machine in a real terminal: a UTF-8 file with Unix line ends shown with its
// umlauts and saved back as it was but for the edit, and a named pipe refused without waiting.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "tests/terminal/editor_screen.h"
#include "tests/terminal/editor_session.h"
#include "tests/terminal/terminal_keys.h"

namespace {

using namespace terminal_tests;
using test_support::read_file;

TEST(FileFormsInTerminal, Utf8UnixFileIsEditedWithItsUmlautsAndSavedAsItWas) {
    test_support::TempDir files;
    const auto file = files.write("gruss.txt",
                                  "Gr\xc3\xbc\xc3\x9f"
                                  "e\nK\xc3\xb6ln\n");
    EditorSession editor({file.string()});
    auto& terminal = editor.terminal();
    ASSERT_TRUE(text_row_shows(terminal, 0, "Grüße"));  // code page 850 on the screen
    EXPECT_TRUE(editor->wait_for([&] { return editor->screen_text(kStatusRow).ends_with("UTF-8 "); }))
        << editor->dump();
    editor->send_keys(keys::kEnd);
    editor->send_keys("\xc3\xa4\r");  // ä and Enter, as the terminal sends them
    EXPECT_TRUE(status_shows(terminal, 2, 1, true));
    editor->send_keys(keys::ctrl('s'));
    EXPECT_TRUE(status_shows(terminal, 2, 1, false));
    editor->send_keys(keys::kF3);
    EXPECT_EQ(editor->exit_status(), 0) << editor->dump();
    EXPECT_EQ(read_file(file),
              "Gr\xc3\xbc\xc3\x9f"
              "e\xc3\xa4\n\nK\xc3\xb6ln\n");
}

TEST(FileFormsInTerminal, ANamedPipeIsRefusedAtOnceAndLeftAlone) {
    test_support::TempDir files;
    const std::string pipe = (files / "rohr").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    EditorSession editor({pipe});
    ASSERT_TRUE(editor->wait_for_text("Datei kann nicht gelesen werden.")) << editor->dump();
    editor->send_keys(keys::kEnter);
    editor->send_keys(keys::kF3);
    EXPECT_EQ(editor->exit_status(), 0) << editor->dump();
    struct stat st;
    ASSERT_EQ(::stat(pipe.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

}  // namespace
