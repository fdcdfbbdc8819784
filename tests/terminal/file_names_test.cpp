// File names of any bytes in a real terminal: named on the command line, shown with stand-ins in
// the title bar, the terminal's title and the file dialog, and saved under their own bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/base/utf8_text.h"
#include "tests/terminal/editor_screen.h"
#include "tests/terminal/editor_session.h"
#include "tests/terminal/terminal_keys.h"

namespace {

using namespace terminal_tests;
using test_support::read_file;

std::vector<std::string> entries(const std::filesystem::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        names.push_back(entry.path().filename().string());
    return names;
}

// The name as the screen shows it, in program form: "¤20AC" is a drawn "€", "¤FFFD" the
// stand-in glyph of a byte that is not UTF-8.
struct NameCase {
    std::string host;
    std::string shown;
};
const NameCase kNames[] = {
    {test_files::utf8(u8"€uro.txt"), "¤20ACuro.txt"},
    {"Gr\xF6\xDF"
     "e.txt",
     "Gr¤FFFD¤FFFDe.txt"},  // Latin-1: not UTF-8
};

// The terminal's title and the title bar show the name; the edit is saved under its bytes.
void edit_and_save(EditorSession& editor, const std::string& title) {
    auto& terminal = editor.terminal();
    EXPECT_TRUE(terminal.wait_for([&] { return terminal.title() == title; }))
        << "title \"" << terminal.title() << "\", expected \"" << title << "\"";
    EXPECT_TRUE(terminal.screen_text(0).find(title) != std::string::npos) << terminal.dump();
    ASSERT_TRUE(text_row_shows(terminal, 0, "Hallo"));
    editor->send_keys("Neu: ");
    editor->send_keys(keys::ctrl('s'));
    EXPECT_TRUE(status_shows(terminal, 1, 6, false));
    editor->send_keys(keys::kF3);
    EXPECT_EQ(editor->exit_status(), 0) << editor->dump();
}

TEST(FileNamesInTerminal, ANameCodePage850CannotShowOpensFromTheCommandLine) {
    for (const NameCase& c : kNames) {
        SCOPED_TRACE(c.shown);
        test_support::TempDir files;
        const auto file = files.write(c.host, "Hallo\r\n");
        EditorSession editor({file.string()});
        edit_and_save(editor, "MORVEX -- " + files.path().string() + "/" + c.shown);
        EXPECT_EQ(read_file(file), "Neu: Hallo\r\n");
        EXPECT_EQ(entries(files.path()), std::vector<std::string>{c.host});
    }
}

// Ctrl+O lists the file; Tab, Tab and Enter open it, the only one in the file list.
TEST(FileNamesInTerminal, ANameCodePage850CannotShowIsListedAndOpensFromTheFileDialog) {
    for (const NameCase& c : kNames) {
        SCOPED_TRACE(c.shown);
        EditorSession editor;
        const auto file = editor.directory().write(c.host, "Hallo\r\n");
        editor->send_keys(keys::ctrl('o'));
        ASSERT_TRUE(editor->wait_for_text("Dateien:")) << editor->dump();
        EXPECT_TRUE(editor->wait_for_text(c.shown)) << editor->dump();
        editor->send_keys(std::string(keys::kTab) + std::string(keys::kTab) + std::string(keys::kEnter));
        std::string dos = "C:" + editor.directory().path().string() + "/" + c.shown;
        std::replace(dos.begin(), dos.end(), '/', '\\');
        edit_and_save(editor, "MORVEX -- " + dos);
        EXPECT_EQ(read_file(file), "Neu: Hallo\r\n");
        EXPECT_EQ(entries(editor.directory().path()), std::vector<std::string>{c.host});
    }
}

// In a Latin-1 locale names are Latin-1: a host name lists as its characters, a name given as
// "Müß.txt" is created with the set's bytes.
TEST(FileNamesInTerminal, ALatin1LocaleShowsAndCreatesLatin1Names) {
    test_support::TerminalOptions options;
    options.environment = {"LC_ALL=de_DE.ISO-8859-1"};
    options.latin1 = true;
    EditorSession editor({"M\xFC\xDF.txt"}, options);
    const auto listed = editor.directory().write("gr\xFCn.txt", "Hallo\r\n");
    auto& terminal = editor.terminal();
    ASSERT_TRUE(editor->wait_for_text("Angegebene Datei ist nicht vorhanden.")) << editor->dump();
    editor->send_keys(keys::kEnter);
    EXPECT_TRUE(terminal.wait_for([&] {
        return terminal.screen_text(0).find("Müß.txt") != std::string::npos;
    })) << terminal.dump();
    editor->send_keys("Neu");
    editor->send_keys(keys::ctrl('s'));
    EXPECT_TRUE(status_shows(terminal, 1, 4, false));
    EXPECT_EQ(read_file(editor.directory().path() / "M\xFC\xDF.txt"), "Neu");
    editor->send_keys(keys::ctrl('o'));
    EXPECT_TRUE(editor->wait_for_text("grün.txt")) << editor->dump();
}

}  // namespace
