// Save and the file on disk: another program's changes are not overwritten without a question,
// and a name that now leads to another file is not written at all.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "app/editor_state.h"
#include "tests/app/app_fixture.h"

namespace {

using test_support::read_file;
using test_support::ScriptedUser;
using test_support::TempDir;

// Alters the files behind an open document and checks both the box that Save then shows and the
// bytes left on disk. Keystrokes, expected boxes and checks are queued on a ScriptedUser first;
// run then starts the program and plays them in order. The meddling therefore sits in check
// callbacks, which puts it after the load, and the files are read back once run has returned. The
// box texts below are matched against what the program shows, so they have to follow its wording.
constexpr const char* kChanged =
    "Die Datei wurde inzwischen von einem anderen Programm geändert.\n"
    "Soll sie trotzdem überschrieben werden?";
constexpr const char* kReplaced =
    "Der Dateiname verweist jetzt auf eine andere Datei.\n"
    "Es wurde nichts gesichert.";
constexpr const char* kNoDirectory =
    "Das Verzeichnis der Datei ist nicht vorhanden.\n"
    "Es wurde nichts gesichert.";

TEST(ChangedOnDisk, SaveAsksAndNeinKeepsTheOtherProgramsTextAndTheChangeMark) {
    TempDir dir;
    const auto file = dir.write("brief.txt", "alt\r\n");
    ScriptedUser user;
    user.type("neu ");
    // A direct write here would come before the program starts, and the editor would simply load
    // the new text.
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
    // The four characters of "neu " put the cursor in column 5; false means that the confirmed
    // overwrite has cleared the change mark.
    user.expectScreenLine(app_test::kStatusRow, app_test::status_text(1, 5, false));
    user.check([&](test_support::Screen&) { dir.write("brief.txt", "noch einmal anders\r\n"); });
    user.type("x");
    user.ctrl('s');  // the saved file is the one compared now
    user.expectBox(kChanged, "Sichern").answer(MBID_NO);
    app_test::quit_without_saving(user);
    EXPECT_EQ(user.run({"morvex", file.string()}), 0);
    EXPECT_EQ(read_file(file), "noch einmal anders\r\n");
}

// Yes to the exit question starts a save, which runs into the overwrite question. Refusing that
// has to call off the exit too, or the typed text would be lost.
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

// What happens to the document's name or folder after the load, and the box Save shows then.
struct Swap {
    const char* what;
    const char* name;  // below the scratch directory: "brief.txt" or "d1/f.txt"
    bool from_inside;  // the working directory is d1 and the name relative to it
    std::function<void(const TempDir&)> meddle;
    const char* box;
};

TEST(ChangedOnDisk, ASwappedNameOrFolderIsNotWrittenAndAGoneFolderIsSaid) {
    namespace fs = std::filesystem;
    const Swap cases[] = {
        {"file swapped for a link", "brief.txt", false,
         [](const TempDir& d) {
             // The name still leads to a readable file, so a save going by the name alone would
             // overwrite fremd.txt.
             fs::remove(d / "brief.txt");
             fs::create_symlink(d / "fremd.txt", d / "brief.txt");
         },
         kReplaced},
        {"folder swapped for a link", "d1/f.txt", false,
         [](const TempDir& d) {
             // The link's relative target is resolved from the link's own directory, so d1/f.txt
             // now means anderer/f.txt, while the loaded file lives on as d1.alt/f.txt.
             fs::rename(d / "d1", d / "d1.alt");
             fs::create_directory_symlink("anderer", d / "d1");
         },
         kReplaced},
        {"folder moved away", "d1/f.txt", false, [](const TempDir& d) { fs::rename(d / "d1", d / "d1.alt"); },
         kNoDirectory},
        {"working folder deleted", "f.txt", true, [](const TempDir& d) { fs::remove_all(d / "d1"); },
         kNoDirectory},
    };
    for (const Swap& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        for (const char* name : {"brief.txt", "d1/f.txt"}) dir.write(name, "alt\r\n");
        for (const char* name : {"fremd.txt", "anderer/f.txt"}) dir.write(name, "fremd\r\n");
        // Filled only for the relative name; declared after dir, so it is destroyed before the
        // scratch directory.
        std::optional<test_support::WorkingDirectory> inside;
        if (c.from_inside) inside.emplace(dir / "d1");
        ScriptedUser user;
        user.type("neu ");
        user.check([&](test_support::Screen&) { c.meddle(dir); });
        user.ctrl('s');
        user.expectBox(c.box, "Fehler").answer(MBID_OK);
        user.wait(200);
        user.expectScreenLine(app_test::kStatusRow, app_test::status_text(1, 5, true));
        app_test::quit_without_saving(user);
        EXPECT_EQ(user.run({"morvex", c.from_inside ? c.name : (dir / c.name).string()}), 0);
        for (const char* name : {"fremd.txt", "anderer/f.txt"}) EXPECT_EQ(read_file(dir / name), "fremd\r\n");
        for (const char* name : {"brief.txt", "d1.alt/f.txt"}) {
            // Which of the two is still a plain file depends on the case. symlink_status does not
            // follow links, so a brief.txt that became a link is skipped, not read through to its
            // target.
            if (fs::is_regular_file(fs::symlink_status(dir / name))) {
                EXPECT_EQ(read_file(dir / name), "alt\r\n");
            }
        }
    }
}

// There is no loaded content to compare with here, so the mere appearance of the file has to bring
// up the question. After Yes the document is saved, and F3 leaves without asking.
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
