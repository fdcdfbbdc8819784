// The file dialog with host names of any bytes: listed, typed and chosen in code page 850, with
// stand-ins for what code page 850 cannot show.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "platform/all.h"
#include "pm/filedlg/file_names.h"
#include "tests/base/scratch_dir.h"
#include "tests/base/utf8_text.h"
#include "tests/support/scripted_user.h"

namespace {

using test_files::utf8;
using test_support::ScriptedUser;
using Names = std::vector<std::string>;

// Puts host files with UTF-8 names, and one with a byte that is not UTF-8, into a scratch
// directory and checks that the directory reader and the dialog handle them by their code page 850
// names. Test files are made with utf8() or raw bytes, while what is typed, shown and returned is
// code page 850, so the two forms must not be mixed up. A character that code page lacks appears
// as "¤" and four hex digits, and such a name must lead back to the same host file. As the dialog
// opens in the current directory, SetUp moves there and TearDown moves back.
class HostFileNames : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before the files, one of which lies in this directory.
        std::filesystem::create_directories(scratch.path(utf8(u8"Größe")));
        const std::string host_files[] = {
            "brief.txt",
            utf8(u8"Übersicht.txt"),
            utf8(u8"Größe/Maße.txt"),
            utf8(u8"日本-japan.txt"),  // characters code page 850 lacks
            "\232-roh.txt",            // a code page 850 byte: not UTF-8
        };
        for (const std::string& host : host_files) test_files::write(scratch.path(host), "x");
        ASSERT_EQ(::chdir(scratch.root().c_str()), 0);
    }
    void TearDown() override { std::filesystem::current_path(start); }

    // Runs the dialog of that kind (FDS_ flags) once; the record is kept for the checks.
    void run(ScriptedUser& user, ULONG fl) {
        // The record is a member and outlives the dialog; clearing it keeps an earlier run's name
        // out of the checks.
        std::memset(&fd, 0, sizeof fd);
        fd.cbSize = FILEDLG_CB;
        fd.fl = fl | FDS_CENTER;
        fd.pszIDrive = const_cast<PSZ>("C:");
        user.run(
            [&](int, char**) {
                HAB hab = WinInitialize(0);
                HMQ hmq = WinCreateMsgQueue(hab, 0);
                WinFileDlg(HWND_DESKTOP, HWND_DESKTOP, &fd);
                WinDestroyMsgQueue(hmq);
                WinTerminate(hab);
                return 0;
            },
            {"dialog"});
    }

    std::filesystem::path start = std::filesystem::current_path();
    test_files::ScratchDir scratch;
    FILEDLG fd{};
};

TEST_F(HostFileNames, DirectoryContentsAreInCodePage850WithStandIns) {
    pm::DirectoryContents contents;
    ASSERT_EQ(pm::read_directory(scratch.dos_name("."), contents), NO_ERROR);
    // The order counts as well as the names: a later test reaches its files by the number of Downs
    // from the first.
    EXPECT_EQ(contents.directories, (Names{"..", "Größe"}));
    // U+65E5 and U+672C give "¤65E5¤672C". The byte \232 is 0x9A and is shown as 0xDC00 + 0x9A =
    // DC9A, not as the "Ü" it would be in code page 850, so it cannot be taken for a real "Ü".
    EXPECT_EQ(contents.files, (Names{"brief.txt", "Übersicht.txt", "¤65E5¤672C-japan.txt", "¤DC9A-roh.txt"}));
    EXPECT_EQ(pm::kind_of(scratch.dos_name("Übersicht.txt")), pm::NameKind::File);
    EXPECT_EQ(pm::kind_of(scratch.dos_name("¤DC9A-roh.txt")), pm::NameKind::File);
    EXPECT_EQ(pm::kind_of(scratch.dos_name("Größe")), pm::NameKind::Directory);
}

TEST_F(HostFileNames, TheListsShowTheNamesAndTypingOneFindsIt) {
    ScriptedUser user;
    user.expectDialog("Öffnen")
        .expectScreenContains("Übersicht.txt")
        .expectScreenContains("Größe")
        .expectScreenContains("¤65E5¤672C-japan.txt")
        .expectScreenContains("¤DC9A-roh.txt");
    // The typed name is a directory, so Enter opens it, and the next name is looked up inside it.
    user.type("Größe").press(VK_ENTER).expectScreenContains("Verzeichnis: " + scratch.dos_name("Größe"));
    user.expectScreenContains("Maße.txt").type("Maße.txt").press(VK_ENTER);
    run(user, FDS_OPEN_DIALOG);
    EXPECT_EQ(fd.lReturn, DID_OK);
    EXPECT_EQ(fd.szFullFile, scratch.dos_name("Größe\\Maße.txt"));
}

// The file list: Tab, Tab reaches it; each Down goes one name on; Enter takes the marked one.
TEST_F(HostFileNames, ANameWithStandInsChosenInTheListIsTheResult) {
    // The file list starts on brief.txt, so two Downs pass "Übersicht.txt" and reach the third
    // name, three the fourth.
    const struct {
        int downs;
        const char* name;
    } cases[] = {{2, "¤65E5¤672C-japan.txt"}, {3, "¤DC9A-roh.txt"}};
    for (const auto& c : cases) {
        ScriptedUser user;
        user.press(VK_TAB).press(VK_TAB);
        for (int i = 0; i < c.downs; ++i) user.press(VK_DOWN);
        user.press(VK_ENTER);
        run(user, FDS_OPEN_DIALOG);
        EXPECT_EQ(fd.lReturn, DID_OK) << c.name;
        EXPECT_EQ(fd.szFullFile, scratch.dos_name(c.name));
    }
}

TEST_F(HostFileNames, SaveAsKnowsAnExistingUtf8Name) {
    ScriptedUser user;
    user.expectDialog("Sichern unter").type("Übersicht.txt").press(VK_ENTER);
    // The box proves that the typed name was converted before the look-up: its code page 850 bytes
    // match no host file, and the dialog would have returned without asking.
    user.expectBox("\"Übersicht.txt\" ist bereits vorhanden.\nSoll die Datei ersetzt werden?",
                   "Sichern unter")
        .answer(MBID_YES);
    run(user, FDS_SAVEAS_DIALOG);
    EXPECT_EQ(fd.lReturn, DID_OK);
    EXPECT_EQ(fd.szFullFile, scratch.dos_name("Übersicht.txt"));
}

TEST_F(HostFileNames, ACurrentDirectoryCodePage850CannotShowIsShownWithStandIns) {
    const std::string japanese = scratch.path(utf8(u8"日本"));
    std::filesystem::create_directories(japanese);
    test_files::write(japanese + "/x.txt", "x");
    // The dialog has to show a directory whose name nobody typed, taken from the process itself.
    ASSERT_EQ(::chdir(japanese.c_str()), 0);
    ScriptedUser user;
    user.expectDialog("Öffnen").expectScreenContains("Verzeichnis: " + scratch.dos_name("¤65E5¤672C"));
    user.type("x.txt").press(VK_ENTER);
    run(user, FDS_OPEN_DIALOG);
    EXPECT_EQ(fd.lReturn, DID_OK);
    EXPECT_EQ(fd.szFullFile, scratch.dos_name("¤65E5¤672C\\x.txt"));
}

// A directory too long for its row shows its end after "...", cut between characters: the line
// goes on with whole characters whichever way its stand-ins fall.
TEST_F(HostFileNames, ALongCurrentDirectoryIsShortenedBetweenItsCharacters) {
    for (const char* end : {"", "a", "ab", "abc", "abcd"}) {
        std::string japanese;
        for (int i = 0; i < 60; ++i) japanese += utf8(u8"日");
        const std::string directory = scratch.path(japanese + end);
        std::filesystem::create_directories(directory);
        ASSERT_EQ(::chdir(directory.c_str()), 0);
        ScriptedUser user;
        user.expectDialog("Öffnen")
            .expectScreenContains("Verzeichnis: ...¤65E5¤65E5")
            .expectScreenContains(std::string("¤65E5") + end + "  ");
        user.press(VK_ESC);
        run(user, FDS_OPEN_DIALOG);
        EXPECT_EQ(fd.lReturn, DID_CANCEL) << end;
    }
}

}  // namespace
