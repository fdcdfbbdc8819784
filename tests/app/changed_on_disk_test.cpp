// Save and the file on disk: another program's changes are not overwritten without a question,
// and a name that now leads to another file is not written at all.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/editor_state.h"
#include "tests/app/app_fixture.h"

namespace {

using test_support::read_file;
using test_support::ScriptedUser;
using test_support::TempDir;

constexpr const char* kChanged =
    "Die Datei wurde inzwischen von einem anderen Programm geändert.\n"
    "Soll sie trotzdem überschrieben werden?";
constexpr const char* kReplaced =
    "Der Dateiname verweist jetzt auf eine andere Datei.\n"
    "Es wurde nichts gesichert.";

TEST(ChangedOnDisk, SaveAsksAndNeinKeepsTheOtherProgramsTextAndTheChangeMark) {
    TempDir dir;
    const auto file = dir.write("brief.txt", "alt\r\n");
    ScriptedUser user;
    user.type("neu ");
    user.check([&](test_support::Screen&) { dir.write("brief.txt", "von anderswo\r\n"); });
    user.ctrl('s');
    user.expectBox(kChanged, "Sichern").answer(MBID_NO);
    user.check([&](test_support::Screen&) {
        EXPECT_EQ(read_file(file), "von anderswo\r\n");
        EXPECT_EQ(fModified, 1);
    });
    user.ctrl('s');  // asked again
    user.expectBox(kChanged, "Sichern").answer(MBID_YES);
    user.wait(200);
    user.expectScreenLine(app_test::kStatusRow, app_test::status_text(1, 5, false));
    user.check([&](test_support::Screen&) { dir.write("brief.txt", "noch einmal anders\r\n"); });
    user.type("x");
    user.ctrl('s');  // the saved file is the one compared now
    user.expectBox(kChanged, "Sichern").answer(MBID_NO);
    app_test::quit_without_saving(user);
    EXPECT_EQ(user.run({"morvex", file.string()}), 0);
    EXPECT_EQ(read_file(file), "noch einmal anders\r\n");
}

TEST(ChangedOnDisk, ExitQuestionJaWhoseOverwriteIsRefusedByDefaultKeepsTheProgramRunning) {
    TempDir dir;
    const auto file = dir.write("brief.txt", "alt\r\n");
    ScriptedUser user;
    user.type("neu ");
    user.check([&](test_support::Screen&) { dir.write("brief.txt", "von anderswo\r\n"); });
    user.press(VK_F3);
    user.expectBox("Datei vor dem Verlassen sichern?").answer(MBID_YES);
    user.expectBox(kChanged, "Sichern");
    user.type("\r");  // Enter takes the default, Nein
    user.check([](test_support::Screen&) { EXPECT_EQ(app_test::editor_text(), "neu alt\r\n"); });
    app_test::quit_without_saving(user);
    EXPECT_EQ(user.run({"morvex", file.string()}), 0);
    EXPECT_EQ(read_file(file), "von anderswo\r\n");
}

TEST(ChangedOnDisk, ANameSwappedForALinkIsNotWrittenAndNeitherFileChanges) {
    TempDir dir;
    const auto file = dir.write("brief.txt", "alt\r\n");
    const auto other = dir.write("fremd.txt", "fremd\r\n");
    ScriptedUser user;
    user.type("neu ");
    user.check([&](test_support::Screen&) {
        std::filesystem::remove(file);
        std::filesystem::create_symlink(other, file);
    });
    user.ctrl('s');
    user.expectBox(kReplaced, "Fehler").answer(MBID_OK);
    user.wait(200);
    user.expectScreenLine(app_test::kStatusRow, app_test::status_text(1, 5, true));
    app_test::quit_without_saving(user);
    EXPECT_EQ(user.run({"morvex", file.string()}), 0);
    EXPECT_EQ(read_file(other), "fremd\r\n");
    EXPECT_TRUE(std::filesystem::is_symlink(file));
}

TEST(ChangedOnDisk, ANewDocumentWhoseFileAppearedMeanwhileAsksToo) {
    TempDir dir;
    const auto file = dir / "neu.txt";
    ScriptedUser user;
    user.expectBox("Angegebene Datei ist nicht vorhanden.", "Neue Datei").answer(MBID_OK);
    user.type("meins");
    user.check([&](test_support::Screen&) { dir.write("neu.txt", "zuerst da\r\n"); });
    user.ctrl('s');
    user.expectBox(kChanged, "Sichern").answer(MBID_YES);
    user.press(VK_F3);
    EXPECT_EQ(user.run({"morvex", file.string()}), 0);
    EXPECT_EQ(read_file(file), "meins");
}

}  // namespace
