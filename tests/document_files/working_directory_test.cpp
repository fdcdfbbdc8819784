// The current drive and directory follow the document's file, with the two error boxes.
#include "document/working_directory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "app/editor_state.h"
#include "tests/base/scratch_dir.h"
#include "tests/support/scripted_user.h"

namespace {

using test_support::ScriptedUser;

// Marks szDrive so that a test sees whether the drive letter was written.
constexpr const char* kUntouchedDrive = "x:";

class WorkingDirectory : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(scratch.path("TEXTE"));
        std::filesystem::create_directories(scratch.path("ALT"));
        ASSERT_EQ(::chdir(scratch.path("ALT").c_str()), 0);
    }
    void TearDown() override { std::filesystem::current_path(start); }

    // The scratch directory's name with backslashes and without a drive: "\tmp\morvex-test-...".
    std::string root() const {
        const std::string with_drive = scratch.dos_name("");  // "C:\tmp\morvex-test-...\"
        return with_drive.substr(2, with_drive.size() - 3);
    }
    static void set_file_name(const std::string& name) {
        ASSERT_LT(name.size(), sizeof szFileName);
        std::strcpy(szFileName, name.c_str());
        std::strcpy(szDrive, kUntouchedDrive);
    }
    static std::string cwd() { return std::filesystem::current_path().string(); }

    std::filesystem::path start = std::filesystem::current_path();
    test_files::ScratchDir scratch;
};

TEST_F(WorkingDirectory, AbsoluteNamesMoveTheDirectoryAndNamesWithADriveTheDrive) {
    const std::string unchanged = scratch.path("ALT");
    const struct {
        std::string name;
        std::string directory;
        const char* drive;
    } cases[] = {
        {"C:" + root() + "\\TEXTE\\BRIEF.TXT", scratch.path("TEXTE"), "C:"},
        {"c:" + root() + "\\TEXTE\\BRIEF.TXT", scratch.path("TEXTE"), "c:"},  // lower case stays
        {root() + "\\TEXTE\\BRIEF.TXT", scratch.path("TEXTE"), kUntouchedDrive},
        {"\\BRIEF.TXT", "/", kUntouchedDrive},
        {"C:\\BRIEF.TXT", "/", "C:"},
        {"C:BRIEF.TXT", unchanged, "C:"},
        {"TEXTE\\BRIEF.TXT", unchanged, kUntouchedDrive},
        {"\\" + root() + "\\TEXTE\\BRIEF.TXT", scratch.path("TEXTE"), kUntouchedDrive},  // two backslashes
        {"C:" + root() + "\\TEXTE\\", scratch.path("TEXTE"),
         "C:"},                                                     // the directory before the last backslash
        {"C:" + scratch.path("TEXTE/BRIEF.TXT"), unchanged, "C:"},  // only the backslash is a separator
        {scratch.path("TEXTE/BRIEF.TXT"), unchanged, kUntouchedDrive},  // a host path counts as relative
    };
    for (const auto& c : cases) {
        ASSERT_EQ(::chdir(unchanged.c_str()), 0);
        set_file_name(c.name);
        FollowFileDirectory(HWND_DESKTOP);
        EXPECT_EQ(cwd(), c.directory) << c.name;
        EXPECT_STREQ(szDrive, c.drive) << c.name;
    }
}

// The longest name szFileName holds, in a directory whose own name passes 255 characters.
TEST_F(WorkingDirectory, ANameOf259CharactersMovesToItsWholeDirectory) {
    const std::string prefix = "C:" + root() + "\\";
    const std::string directory(259 - prefix.size() - 2, 'L');
    std::filesystem::create_directories(scratch.path(directory));
    const std::string name = prefix + directory + "\\X";
    ASSERT_EQ(name.size(), 259u);
    ASSERT_GT(name.size() - 2, 255u);
    set_file_name(name);
    FollowFileDirectory(HWND_DESKTOP);
    EXPECT_EQ(cwd(), scratch.path(directory));
}

// Follows szFileName with the window system running, so that its boxes can be shown.
int FollowWithBoxes(int, char**) {
    HAB hab = WinInitialize(0);
    HMQ hmq = WinCreateMsgQueue(hab, 0);
    FollowFileDirectory(HWND_DESKTOP);
    WinDestroyMsgQueue(hmq);
    WinTerminate(hab);
    return 0;
}

constexpr const char* kDriveBox = "Laufwerk kann nicht gewechselt werden.";
constexpr const char* kDirectoryBox = "Verzeichnis kann nicht als akt. gesetzt werden.";

TEST_F(WorkingDirectory, FailuresShowTheirBoxesAndGoOn) {
    const struct {
        std::string name;
        std::vector<const char*> boxes;
        const char* drive;
    } cases[] = {
        {"d:\\LIESMICH", {kDriveBox, kDirectoryBox}, "d:"},
        {"D:LIESMICH", {kDriveBox}, "D:"},
        {"C:" + root() + "\\FEHLT\\BRIEF.TXT", {kDirectoryBox}, "C:"},
        {"\\\\FEHLT\\BRIEF.TXT", {kDirectoryBox}, kUntouchedDrive},
    };
    for (const auto& c : cases) {
        set_file_name(c.name);
        ScriptedUser user;
        for (const char* box : c.boxes) user.expectBox(box, "Fehler").answer(MBID_OK);
        EXPECT_EQ(user.run(FollowWithBoxes, {"follow"}), 0) << c.name;
        EXPECT_EQ(cwd(), scratch.path("ALT")) << c.name;
        EXPECT_STREQ(szDrive, c.drive) << c.name;
    }
}

}  // namespace
