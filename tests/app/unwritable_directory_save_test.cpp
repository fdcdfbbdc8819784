// Saving a file the user may write in a directory he may not: it is written in place, with no
// error and nothing left behind.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "tests/app/app_fixture.h"
#include "tests/support/child_process.h"

namespace {

namespace fs = std::filesystem;
using test_files::kNobody;
using test_support::read_file;
using test_support::ScriptedUser;

ino_t inode_of(const fs::path& file) {
    struct stat st {};
    ::stat(file.c_str(), &st);
    return st.st_ino;
}

TEST(UnwritableDirectorySave, SaveWritesTheFileInPlaceAndLeavesNothingElse) {
    test_support::TempDir dir;
    const bool as_root = ::geteuid() == 0;
    const fs::path document = dir.write("ordner/brief.txt", "alt\r\n");
    fs::create_directory(dir / "zustand");
    fs::permissions(dir.path(), fs::perms(0755));
    if (as_root) {
        ASSERT_EQ(::chown(document.c_str(), kNobody, kNobody), 0);
        ASSERT_EQ(::chown((dir / "zustand").c_str(), kNobody, kNobody), 0);
    } else {
        fs::permissions(dir / "ordner", fs::perms(0555));
    }
    const ino_t inode = inode_of(document);
    // As root the user is "nobody"; otherwise the directory is read-only for the user himself.
    const std::string report = test_files::run_as_ordinary_user(dir.path().string(), [&] {
        ::setenv("XDG_STATE_HOME", (dir / "zustand").c_str(), 1);
        ScriptedUser user;
        user.type("neu ");
        user.ctrl('s');
        user.wait(200);
        user.expectScreenLine(app_test::kStatusRow, app_test::status_text(1, 5, false));
        user.press(VK_F3);
        const int status = user.run({"morvex", document.string()});
        return status == 0 && !::testing::Test::HasFailure() ? std::string() : std::string("the save failed");
    });
    fs::permissions(dir / "ordner", fs::perms(0755));
    if (report == test_files::kNoOtherUser) GTEST_SKIP() << report;
    EXPECT_EQ(report, "");
    EXPECT_EQ(read_file(document), "neu alt\r\n");
    EXPECT_EQ(inode_of(document), inode) << "the same file";
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "ordner"), fs::directory_iterator()), 1);
    EXPECT_TRUE(fs::is_empty(dir / "zustand/morvex")) << "the backup is removed";
}

}  // namespace
