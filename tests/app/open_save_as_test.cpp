// Open and Save as through the file dialog: the order of the questions, the loaded file, the
// working directory and replacing an existing file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <climits>

#include "app/editor_state.h"
#include "tests/app/app_fixture.h"

namespace {

using test_support::ScriptedUser;

// A failed getcwd gives "", which no real directory path equals, so the comparisons below fail
// then instead of passing by accident.
std::string current_directory() {
    char path[PATH_MAX];
    return getcwd(path, sizeof path) ? path : "";
}

// The full name the file dialog returns for a host path: drive C: and backslashes.
std::string dos_name(std::string path) {
    // Works on its own copy, so the caller keeps the host path: "/tmp/a/brief.txt" gives
    // "C:\tmp\a\brief.txt".
    std::replace(path.begin(), path.end(), '/', '\\');
    return "C:" + path;
}

TEST(OpenCommand, LoadsTheChosenFileCleanAndFollowsItsDirectory) {
    test_support::TempDir dir;
    const std::string name = dir.write("brief.txt", "Hallo\r\nWelt");
    // The run starts in another directory than the file's. Without this the directory check below
    // could not show that Open changed it.
    test_support::WorkingDirectory elsewhere(std::filesystem::temp_directory_path());
    ScriptedUser user;
    // Calls on user before run only set up the script. It is played while run has the editor
    // going, so locals caught by reference must live until run returns.
    app_test::open_file(user, name);
    user.wait(200);
    user.check([&](test_support::Screen&) {
        EXPECT_EQ(std::string(szFileName), dos_name(name));
        EXPECT_EQ(app_test::editor_text(), "Hallo\r\nWelt");
        EXPECT_EQ(fModified, 0);
        EXPECT_EQ(current_directory(), dir.path().string());
    });
    // No box is expected after F3: a clean document closes without the save question.
    user.press(VK_F3);
    EXPECT_EQ(user.run({"morvex"}), 0);
}

TEST(OpenCommand, AMissingFileEndsNamedAndModifiedAfterTheBox) {
    test_support::TempDir dir;
    // Only the path is put together here. Nothing is written, so Open meets a name without a file.
    const std::string name = (dir / "neu.txt").string();
    ScriptedUser user;
    app_test::open_file(user, name);
    user.expectBox("Angegebene Datei ist nicht vorhanden.", "Neue Datei").answer(MBID_OK);
    user.wait(200);
    user.check([](test_support::Screen&) {
        EXPECT_EQ(fNamed, 1);
        EXPECT_EQ(fModified, 1);  // New's mark-clean message was handled inside the box
    });
    user.expectScreenLine(app_test::kStatusRow, app_test::status_text(1, 1, true));
    user.press(VK_F3);
    user.expectBox("Datei vor dem Verlassen sichern?").answer(MBID_NO);
    EXPECT_EQ(user.run({"morvex"}), 0);
    EXPECT_FALSE(test_support::file_exists(name));
}

TEST(OpenCommand, CancelAtTheSaveQuestionKeepsTheOldDocument) {
    test_support::TempDir dir;
    const std::string name = dir.write("brief.txt", "neu");
    ScriptedUser user;
    // The typed text makes the document modified, and that is what brings up the save question
    // after the name is chosen.
    user.type("alt");
    app_test::open_file(user, name);
    user.expectBox("Aktuelle Datei sichern?", "Neu").answer(MBID_CANCEL);
    user.expectTitle("MORVEX");
    user.check([](test_support::Screen&) {
        // The file on disk holds "neu", so "alt" here proves that nothing was loaded after Cancel.
        EXPECT_EQ(app_test::editor_text(), "alt");
        EXPECT_EQ(fModified, 1);
        EXPECT_EQ(fNamed, 0);
    });
    user.press(VK_F3);
    user.expectBox("Datei vor dem Verlassen sichern?").answer(MBID_NO);
    EXPECT_EQ(user.run({"morvex"}), 0);
}

TEST(SaveAsCommand, AsksBeforeReplacingAnExistingFile) {
    test_support::TempDir dir;
    const std::string name = dir.write("da.txt", "alt");
    ScriptedUser user;
    // The file holds "alt" and the editor "neu", so the bytes read at the end tell whether the
    // replacement took place.
    user.type("neu");
    user.ctrl('a');
    user.expectDialog("Sichern unter");
    user.type(name);
    user.press(VK_NEWLINE);
    user.expectBox("\"da.txt\" ist bereits vorhanden.\nSoll die Datei ersetzt werden?", "Sichern unter")
        .answer(MBID_NO);
    // Nein leads back to the name dialog instead of ending the command, so it takes an Esc to
    // leave it.
    user.expectDialog("Sichern unter");
    user.press(VK_ESC);
    user.check([](test_support::Screen&) { EXPECT_EQ(fNamed, 0); });
    user.ctrl('a');
    user.expectDialog("Sichern unter");
    user.type(name);
    user.press(VK_NEWLINE);
    user.expectBox("\"da.txt\" ist bereits vorhanden.\nSoll die Datei ersetzt werden?", "Sichern unter")
        .answer(MBID_YES);
    user.wait(200);
    user.check([](test_support::Screen&) {
        EXPECT_EQ(fNamed, 1);
        EXPECT_EQ(fModified, 0);
    });
    user.press(VK_F3);
    EXPECT_EQ(user.run({"morvex"}), 0);
    EXPECT_EQ(test_support::read_file(name), "neu");
}

// A directory below dir whose path is exactly size bytes long, made.
std::filesystem::path deep_directory(const test_support::TempDir& dir, std::size_t size) {
    std::filesystem::path deep = dir.path();
    // Each round adds a separator and up to 30 letters, the last one just what is missing. From 20
    // bytes to 150: 51, 82, 113, 144, then 1 + 5 make 150. A scratch path already longer than size
    // skips the loop, and the callers' length assertion stops the test.
    while (deep.string().size() < size)
        deep /= std::string(std::min<std::size_t>(30, size - deep.string().size() - 1), 'v');
    std::filesystem::create_directories(deep);
    return deep;
}

// A current directory 150 characters deep: Open and Save as take names typed relative to it, and
// the title shows their ends.
TEST(OpenCommand, AndSaveAsWorkInADirectory150CharactersDeep) {
    test_support::TempDir dir;
    const std::filesystem::path deep = deep_directory(dir, 150);
    ASSERT_EQ(deep.string().size(), 150u);
    // The scratch directory's write takes a name below itself, so the deep path is made relative
    // to it first.
    const std::string name = dir.write((deep / "brief.txt").lexically_relative(dir.path()).string(), "Hallo");
    const std::string copy = (deep / "kopie.txt").string();
    test_support::WorkingDirectory inside(deep);
    ScriptedUser user;
    app_test::open_file(user, "brief.txt");
    // The full name has 2 + 150 + 10 = 162 characters. The title shows "..." and the last 46 of
    // them.
    user.expectTitle("MORVEX -- ..." + dos_name(name).substr(dos_name(name).size() - 46));
    user.check([&](test_support::Screen&) {
        EXPECT_EQ(std::string(szFileName), dos_name(name));
        EXPECT_EQ(app_test::editor_text(), "Hallo");
    });
    // The caret is at the start after the load, so the copy begins with the typed text: "Neu:
    // Hallo".
    user.type("Neu: ").ctrl('a').expectDialog("Sichern unter").type("kopie.txt").press(VK_NEWLINE);
    user.expectTitle("MORVEX -- ..." + dos_name(copy).substr(dos_name(copy).size() - 46));
    user.check([&](test_support::Screen&) { EXPECT_EQ(current_directory(), deep.string()); });
    user.press(VK_F3);
    EXPECT_EQ(user.run({"morvex"}), 0);
    EXPECT_EQ(test_support::read_file(name), "Hallo");
    EXPECT_EQ(test_support::read_file(copy), "Neu: Hallo");
}

// A current directory 258 bytes deep: both dialogs show it, and every name in it would pass 259
// characters, so each is refused with a box; nothing goes to another directory.
TEST(OpenCommand, AndSaveAsRefuseEveryNameInADirectory258BytesDeep) {
    test_support::TempDir dir;
    const std::filesystem::path deep = deep_directory(dir, 258);
    // With drive and separator "brief.txt" comes to 2 + 258 + 10 = 270 characters, far beyond the
    // 259 allowed.
    ASSERT_EQ(deep.string().size(), 258u);
    dir.write((deep / "brief.txt").lexically_relative(dir.path()).string(), "Hallo");
    // The process id keeps the name apart from those of other runs, since its absence is also
    // checked in the root directory, outside the scratch directory.
    const std::string other = "morvex-tief-" + std::to_string(::getpid()) + ".txt";
    test_support::WorkingDirectory inside(deep);
    ScriptedUser user;
    user.type("x");
    for (char command : {'o', 'a'}) {
        user.ctrl(command).expectScreenContains("brief.txt").expectScreenContains("vvvvvvvvvv");
        // Open gets a file that exists, so the refusal comes from the length and not from a
        // missing file. Save as gets a new name, whose absence can be checked afterwards.
        user.type(command == 'o' ? "brief.txt" : other).press(VK_NEWLINE);
        user.expectBox("Dateiname ist zu lang.", "Fehler").answer(MBID_OK);
        // The box closes back to the dialog, which must be left before the next command key can
        // reach the editor.
        user.press(VK_ESC);
    }
    user.check([&](test_support::Screen&) {
        EXPECT_EQ(current_directory(), deep.string());
        EXPECT_EQ(fNamed, FALSE);
        EXPECT_EQ(app_test::editor_text(), "x");
    });
    app_test::quit_without_saving(user);
    EXPECT_EQ(user.run({"morvex"}), 0);
    EXPECT_FALSE(std::filesystem::exists("/" + other));
    EXPECT_FALSE(std::filesystem::exists(deep / other));
}

}  // namespace
