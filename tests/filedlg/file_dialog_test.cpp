// The standard file dialog on the memory display, driven by the scripted user.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "platform/all.h"
#include "pm/core/theme.h"
#include "tests/base/scratch_dir.h"
#include "tests/support/scripted_user.h"

namespace {

using test_support::ScriptedUser;

// Plays keys and clicks to WinFileDlg and checks both the screen and the record it fills. A test
// first queues steps and expectations on a ScriptedUser; nothing happens until run() clears the
// shared record, starts the window system and opens the dialog, and only then are fd.lReturn and
// fd.szFullFile worth reading. A script must therefore end with a step that closes the dialog. The
// dialog starts in the process's current directory, so the fixture moves that into a small tree of
// its own and puts it back afterwards.
class FileDialog : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(scratch.path("texte/alt"));
        std::filesystem::create_directories(scratch.path("bilder"));
        // kapitel1.txt lies one level down, so its presence in the file list tells whether the
        // dialog shows "texte" or the root.
        for (const char* file : {"brief.txt", "notiz.txt", "liste.csv", "texte/kapitel1.txt"})
            test_files::write(scratch.path(file), "x");
        ASSERT_EQ(::chdir(scratch.root().c_str()), 0);
    }
    // Runs before the fixture's members are destroyed, so the process has left the scratch
    // directory by the time its object goes.
    void TearDown() override { std::filesystem::current_path(start); }

    // Runs the dialog of that kind (FDS_ flags) once; the record is kept for the checks.
    void run(ScriptedUser& user, ULONG fl, const char* drive = "C:") {
        // Tests that run the dialog more than once would otherwise find the name and the return
        // value of the run before.
        std::memset(&fd, 0, sizeof fd);
        // A record whose size is not this one is refused with 0 and no dialog.
        fd.cbSize = FILEDLG_CB;
        fd.fl = fl;
        fd.pszIDrive = const_cast<PSZ>(drive);
        user.run(
            [&](int, char**) {
                // The message queue needs the anchor block from WinInitialize and the dialog needs
                // both, so they are made in this order and taken down in reverse.
                HAB hab = WinInitialize(0);
                HMQ hmq = WinCreateMsgQueue(hab, 0);
                returned = WinFileDlg(HWND_DESKTOP, HWND_DESKTOP, &fd);
                WinDestroyMsgQueue(hmq);
                WinTerminate(hab);
                return 0;
            },
            {"dialog"});
    }
    // With an empty name this is the directory itself with a backslash at the end; the first test
    // cuts that off to match the dialog's line.
    std::string full(std::string_view name) const { return scratch.dos_name(name); }

    static constexpr ULONG kOpen = FDS_OPEN_DIALOG | FDS_CENTER;
    static constexpr ULONG kSaveAs = FDS_SAVEAS_DIALOG | FDS_CENTER;

    // Read while the fixture is constructed, before SetUp changes the directory.
    std::filesystem::path start = std::filesystem::current_path();
    test_files::ScratchDir scratch;
    FILEDLG fd{};
    HWND returned = 0;
};

TEST_F(FileDialog, OpenShowsTheCurrentDirectoryWithItsListsInGerman) {
    ScriptedUser user;
    user.expectDialog("Öffnen")
        .expectScreenContains("Dateiname:")
        .expectScreenContains("Laufwerk: C:")
        .expectScreenContains("Verzeichnis: " + full("").substr(0, full("").size() - 1))
        .expectScreenContains("Verzeichnisse:")
        .expectScreenContains("Dateien:")
        .expectScreenContains("bilder")
        .expectScreenContains("brief.txt")
        .expectScreenContains("liste.csv")
        .expectScreenLacks("kapitel1.txt")
        .expectScreenContains("OK")
        .expectScreenContains("Abbruch");
    // Queued after all the expectations, which need the dialog still open.
    user.press(VK_ESC);
    run(user, kOpen);
    // A cancelled dialog has still run, so the call does not return 0; the user's choice is in
    // lReturn.
    EXPECT_NE(returned, 0u);
    EXPECT_EQ(fd.lReturn, DID_CANCEL);
    EXPECT_STREQ(fd.szFullFile, "");
}

TEST_F(FileDialog, TypedNamesComeBackAsFullNamesWithBackslashes) {
    // Slashes become backslashes, "alt/.." cancels out, a small drive letter comes back as "C:",
    // and names without a directory get the current one in front.
    const struct {
        std::string typed;
        std::string full;
    } cases[] = {
        {"brief.txt", full("brief.txt")},
        {"neu.txt", full("neu.txt")},  // Open also gives a name that does not exist yet
        {"texte\\kapitel1.txt", full("texte\\kapitel1.txt")},
        {"texte/alt/../kapitel1.txt", full("texte\\kapitel1.txt")},
        {scratch.path("notiz.txt"), full("notiz.txt")},
        {full("liste.csv"), full("liste.csv")},
        {"c:" + scratch.path("bilder/x.png"), full("bilder\\x.png")},
        {"C:brief.txt", full("brief.txt")},
    };
    for (const auto& c : cases) {
        ScriptedUser user;
        user.expectDialog("Öffnen").type(c.typed).press(VK_ENTER);
        run(user, kOpen);
        EXPECT_EQ(fd.lReturn, DID_OK) << c.typed;
        EXPECT_EQ(fd.szFullFile, c.full) << c.typed;
    }
}

TEST_F(FileDialog, StartsInTheCurrentDirectoryWhateverTheInitialDrive) {
    ASSERT_EQ(::chdir(scratch.path("texte").c_str()), 0);
    // "d:" is accepted here although a typed "d:\" name is refused: the initial drive has no say
    // in where the dialog starts.
    for (const char* drive : {"C:", "c:", "d:"}) {
        ScriptedUser user;
        user.expectScreenContains("kapitel1.txt").type("kapitel1.txt").press(VK_ENTER);
        run(user, kOpen, drive);
        EXPECT_EQ(fd.szFullFile, full("texte\\kapitel1.txt")) << drive;
    }
}

TEST_F(FileDialog, RefusedNamesShowABoxAndTheDialogStays) {
    // "brief.txt\x" uses a file as a directory, and /dev/null exists but is a device, so existence
    // alone is not enough.
    const struct {
        std::string typed;
        const char* box;
    } cases[] = {
        {"d:\\brief.txt", "Das Laufwerk ist nicht vorhanden."},
        {"fehlt\\brief.txt", "Das Verzeichnis ist nicht vorhanden."},
        {"brief.txt\\x", "Das Verzeichnis ist nicht vorhanden."},
        {std::string(250, 'n'), "Dateiname ist zu lang."},
        {"/dev/null", "\"null\" ist keine Datei."},
    };
    for (const auto& c : cases) {
        ScriptedUser user;
        user.type(c.typed).press(VK_ENTER);
        user.expectBox(c.box, "Fehler").answer(MBID_OK);
        // The box returns to the open dialog, so Esc is needed to end it, and the result is a
        // cancel, not an error.
        user.expectDialog("Öffnen").press(VK_ESC);
        run(user, kOpen);
        EXPECT_EQ(fd.lReturn, DID_CANCEL) << c.typed;
    }
}

TEST_F(FileDialog, ADirectoryTypedOrChosenIsEntered) {
    ScriptedUser user;
    user.type("texte").press(VK_ENTER).expectScreenContains("kapitel1.txt").expectScreenLacks("brief.txt");
    // Tab moves from the name field to the directory list, where a letter goes to the item that
    // begins with it. The list keeps the focus after Enter, so Home and Enter below act on the new
    // directory's list.
    user.press(VK_TAB).type("a").press(VK_ENTER);  // the directory list: "alt"
    user.expectScreenContains("Verzeichnis: " + full("texte\\alt"));
    user.press(VK_HOME).press(VK_ENTER);  // ".." goes back up
    user.expectScreenContains("kapitel1.txt");
    // Back Tab returns to the name field. The name typed there is taken relative to the directory
    // now shown, "texte", not to the one the dialog began in.
    user.press(VK_BACKTAB).type("neu.txt").press(VK_ENTER);
    run(user, kOpen);
    EXPECT_EQ(fd.lReturn, DID_OK);
    EXPECT_EQ(fd.szFullFile, full("texte\\neu.txt"));
}

TEST_F(FileDialog, AFileChosenInTheListIsTheResult) {
    ScriptedUser user;
    user.press(VK_TAB).press(VK_TAB).press(VK_DOWN);  // the file list: "liste.csv"
    user.press(VK_ENTER);
    run(user, kOpen);
    EXPECT_EQ(fd.lReturn, DID_OK);
    EXPECT_EQ(fd.szFullFile, full("liste.csv"));
}

// A list reached with Tab marks its cursor item, the first while nothing is chosen (Down goes on
// from it to the second), and holds the terminal cursor (the lists' items begin at row 11, columns 11
// and 36).
TEST_F(FileDialog, ListsReachedWithTabShowTheirCursorItem) {
    const auto cursor_at = [](int col, int row) {
        // Captures by value: the check runs later, inside run(), when the arguments of cursor_at
        // are gone.
        return [col, row](test_support::Screen& screen) {
            EXPECT_TRUE(screen.cursor().placed && !screen.cursor().visible);  // there, but no caret
            EXPECT_EQ(screen.cursor().col, col);
            EXPECT_EQ(screen.cursor().row, row);
        };
    };
    // A string of its own, because in "\x10brief.txt" the "b" would be read as part of the hex
    // escape. The mark stands one column left of the item, at 10 for the directories and 35 for
    // the files.
    const std::string mark = "\x10";
    ScriptedUser user;
    user.press(VK_TAB).expectScreenText(10, 11, mark + "..").check(cursor_at(11, 11));
    // Only the list with the focus shows its mark: on leaving, the directory list has a blank in
    // that place again.
    user.press(VK_TAB).expectScreenText(35, 11, mark + "brief.txt").expectScreenText(10, 11, " ..");
    user.check(cursor_at(36, 11));
    user.press(VK_DOWN).expectScreenText(35, 12, mark + "liste.csv").check(cursor_at(36, 12));
    // Down not only moves the cursor but also chooses the item, so its row takes the selected
    // colour.
    user.check(
        [](test_support::Screen& screen) { EXPECT_EQ(screen.cell(36, 12).attr, pm::theme::kListSelected); });
    user.press(VK_ESC);
    run(user, kOpen);
    EXPECT_EQ(fd.lReturn, DID_CANCEL);
}

// Enter and a double click act on the item the list marks, before any cursor key moved it: ".."
// in the directory list, the first file in the file list.
TEST_F(FileDialog, EnterAndADoubleClickActOnTheMarkedItem) {
    std::string parent = std::filesystem::path(scratch.root()).parent_path().string();
    std::replace(parent.begin(), parent.end(), '/', '\\');
    // The space at the end matters: without it the text would also match the scratch directory's
    // own line, which begins with its parent's name.
    const std::string parent_line = "Verzeichnis: C:" + parent + " ";
    const std::string mark = "\x10";

    ScriptedUser enter;
    enter.press(VK_TAB).expectScreenText(10, 11, mark + "..").press(VK_ENTER);
    enter.expectScreenContains(parent_line).press(VK_ESC);
    run(enter, kOpen);
    EXPECT_EQ(fd.lReturn, DID_CANCEL);

    ScriptedUser double_click;
    // Two clicks on the same cell count as a double click; nothing has chosen ".." before.
    double_click.press(VK_TAB).click(12, 11).click(12, 11);
    double_click.expectScreenContains(parent_line).press(VK_ESC);
    run(double_click, kOpen);
    EXPECT_EQ(fd.lReturn, DID_CANCEL);

    ScriptedUser file;
    file.press(VK_TAB).press(VK_TAB).expectScreenText(35, 11, mark + "brief.txt").press(VK_ENTER);
    run(file, kOpen);
    EXPECT_EQ(fd.lReturn, DID_OK);
    EXPECT_EQ(fd.szFullFile, full("brief.txt"));
}

// On the 80 x 25 screen the centred dialog's list items begin at row 11 (the directory list's
// names at column 11, the file list's at column 36), and its buttons stand on row 20.
TEST_F(FileDialog, TheMouseChoosesFilesDirectoriesAndButtons) {
    ScriptedUser user;
    // Checking the text first makes a shifted layout fail there, before a click lands on something
    // else. One click only chooses the file, and OK then returns it.
    user.expectScreenText(36, 12, "liste.csv").click(38, 12).click(12, 20);  // the file, then OK
    run(user, kOpen);
    EXPECT_EQ(fd.lReturn, DID_OK);
    EXPECT_EQ(fd.szFullFile, full("liste.csv"));

    ScriptedUser again;
    // ".." is on row 11 and "bilder" on 12, which puts "texte" on 13.
    again.expectScreenText(11, 13, "texte").click(12, 13).click(12, 13);  // a double click enters it
    again.expectScreenContains("kapitel1.txt");
    again.expectScreenText(21, 20, "Abbruch").click(23, 20);
    run(again, kOpen);
    EXPECT_EQ(fd.lReturn, DID_CANCEL);
}

TEST_F(FileDialog, WildcardsChooseTheFilesShown) {
    ScriptedUser user;
    // A pattern is not taken as a result: Enter filters the list and the dialog stays open, so Esc
    // has to end it.
    user.type("*.txt").press(VK_ENTER).expectScreenContains("notiz.txt").expectScreenLacks("liste.csv");
    user.press(VK_ESC);
    run(user, kOpen);
    EXPECT_EQ(fd.lReturn, DID_CANCEL);
}

TEST_F(FileDialog, SaveAsAsksBeforeReplacingAFile) {
    const char* question = "\"brief.txt\" ist bereits vorhanden.\nSoll die Datei ersetzt werden?";
    ScriptedUser user;
    user.expectDialog("Sichern unter").type("brief.txt").press(VK_ENTER);
    user.expectBox(question, "Sichern unter").answer(MBID_NO);
    // After No the typed name is still in the field, so Enter alone asks the same question again.
    user.expectDialog("Sichern unter").press(VK_ENTER);
    user.expectBox(question).answer(MBID_YES);
    run(user, kSaveAs);
    EXPECT_EQ(fd.lReturn, DID_OK);
    EXPECT_EQ(fd.szFullFile, full("brief.txt"));
}

TEST_F(FileDialog, SaveAsOfANewNameAsksNothing) {
    ScriptedUser user;
    // No box is queued: the question depends on the file being there, not on the kind of dialog
    // alone.
    user.type("neu.txt").press(VK_ENTER);
    run(user, kSaveAs);
    EXPECT_EQ(fd.lReturn, DID_OK);
    EXPECT_EQ(fd.szFullFile, full("neu.txt"));
}

TEST_F(FileDialog, RecordsOfAnotherSizeAreRefused) {
    std::memset(&fd, 0, sizeof fd);
    fd.cbSize = 300;
    // A mark to show that a refused record is not written to. No window system is started here, so
    // the refusal has to come before the dialog needs one.
    fd.lReturn = 77;
    EXPECT_EQ(WinFileDlg(HWND_DESKTOP, HWND_DESKTOP, &fd), 0u);
    EXPECT_EQ(fd.lReturn, 77);
    EXPECT_EQ(WinFileDlg(HWND_DESKTOP, HWND_DESKTOP, nullptr), 0u);
}

}  // namespace
