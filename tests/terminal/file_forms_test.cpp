// Files of a Linux machine in a real terminal: a UTF-8 file with Unix line ends shown with its
// umlauts and saved back as it was but for the edit, files in a Latin-1 locale each edited in its
// own encoding, and a named pipe refused without waiting.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "tests/support/latin1_locale.h"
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

TEST(FileFormsInTerminal, InALatin1LocaleATypedUmlautGoesIntoEachFileInItsEncoding) {
    std::string why;
    auto environment = test_support::latin1_locale_environment(why);
    if (!environment) GTEST_SKIP() << why;
    test_support::TerminalOptions options;
    options.latin1 = true;
    options.environment = std::move(*environment);
    const struct {
        const char* name;
        std::string bytes;
        const char* encoding;
        std::string saved;  // after "ü" typed at the start
    } cases[] = {
        {"ascii takes the locale's", "Hallo\n", "ISO-8859-1", "\xfcHallo\n"},
        {"utf-8 stays", "K\xc3\xb6ln\n", "UTF-8", "\xc3\xbcK\xc3\xb6ln\n"},
        {"code page 850 stays", "K\x94ln\r\n", "CP850", "\x81K\x94ln\r\n"},
    };
    for (const auto& c : cases) {
        test_support::TempDir files;
        const auto file = files.write("datei.txt", c.bytes);
        EditorSession editor({file.string()}, options);
        EXPECT_TRUE(editor->wait_for([&] {
            return editor->screen_text(kStatusRow).ends_with(std::string(c.encoding) + " ");
        })) << c.name
            << "\n"
            << editor->dump();
        editor->send_keys("\xfc");  // ü as a Latin-1 terminal sends it
        editor->send_keys(keys::ctrl('s'));
        EXPECT_TRUE(status_shows(editor.terminal(), 1, 2, false)) << c.name;
        editor->send_keys(keys::kF3);
        EXPECT_EQ(editor->exit_status(), 0) << c.name << "\n" << editor->dump();
        EXPECT_EQ(read_file(file), c.saved) << c.name;
    }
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
