// Drives and current directories: C: is the host's root and the only drive.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/base.h"
#include "tests/base/scratch_dir.h"

namespace {

using test_files::ScratchDir;

// Runs each test in a scratch directory and goes back to where it started.
class CurrentDirectory : public ::testing::Test {
protected:
    // Creates the directories and the file which the cases name, and enters the scratch directory
    // last. The current directory belongs to the whole process, so each test must be able to rely
    // on this start.
    void SetUp() override {
        ASSERT_FALSE(scratch.root().empty());
        std::filesystem::create_directories(scratch.path("texte/alt"));
        test_files::write(scratch.path("brief.txt"), "Hallo");
        ASSERT_EQ(::chdir(scratch.root().c_str()), 0);
    }
    // Runs before the members are destroyed, so the process has left the scratch directory by the
    // time the scratch object goes away.
    void TearDown() override { std::filesystem::current_path(start); }

    static std::string cwd() { return std::filesystem::current_path().string(); }

    // Initialised when the fixture is constructed, before SetUp changes the directory; read any
    // later it would name the scratch directory.
    std::filesystem::path start = std::filesystem::current_path();
    ScratchDir scratch;
};

// Drives are counted from A as 1, so C is 3. The map of logical drives has bit 0 for A, which
// makes C bit 2, or 0x4, and no other bit may be set.
TEST(Disks, CurrentDiskIsCAndOnlyCExists) {
    ULONG disk = 0, logical = 0;
    EXPECT_EQ(DosQueryCurrentDisk(&disk, &logical), NO_ERROR);
    EXPECT_EQ(disk, 3u);
    EXPECT_EQ(logical, 0x4u);
}

TEST(Disks, OnlyDriveCCanBeTheDefault) {
    const struct {
        ULONG disk;
        APIRET rc;
    } cases[] = {{3, NO_ERROR},
                 {1, ERROR_INVALID_DRIVE},
                 {2, ERROR_INVALID_DRIVE},
                 {4, ERROR_INVALID_DRIVE},
                 {26, ERROR_INVALID_DRIVE},
                 {0, ERROR_INVALID_DRIVE},
                 {0xFFFFFFF1, ERROR_INVALID_DRIVE}};
    for (const auto& c : cases) EXPECT_EQ(DosSetDefaultDisk(c.disk), c.rc) << c.disk;
    // The last attempts in the table were refused, and the current drive must still be C after
    // them.
    ULONG disk = 0, logical = 0;
    DosQueryCurrentDisk(&disk, &logical);
    EXPECT_EQ(disk, 3u);
}

TEST_F(CurrentDirectory, NamesWithEitherSeparatorAndDriveC) {
    const std::string root = scratch.root();
    const struct {
        std::string dir;
        std::string expected;
    } cases[] = {
        {scratch.dos_name("texte"), root + "/texte"},
        {"C:" + root + "/texte/alt", root + "/texte/alt"},
        {"..", root + "/texte"},
        {"C:alt\\..\\..", root},
        {"texte\\alt\\", root + "/texte/alt"},
        {"c:\\", "/"},
        {"\\", "/"},
    };
    // The cases build on each other, so their order matters: each starts where the one before
    // ended. ".." leads from texte/alt to texte, and from there "C:alt\..\.." goes down once and
    // up twice to the root of the scratch directory. A name with a drive but no separator after it
    // is thus relative.
    for (const auto& c : cases) {
        EXPECT_EQ(DosSetCurrentDir(c.dir.c_str()), NO_ERROR) << c.dir;
        EXPECT_EQ(cwd(), c.expected) << c.dir;
    }
}

// A plain file as the target gives the same error as a missing directory, and so does an empty
// name. The directory is compared after each case, so a failed call may not move even part of the
// way.
TEST_F(CurrentDirectory, FailuresLeaveTheDirectory) {
    const struct {
        std::string dir;
        APIRET rc;
    } cases[] = {
        {"fehlt", ERROR_PATH_NOT_FOUND},  {"brief.txt", ERROR_PATH_NOT_FOUND}, {"d:\\", ERROR_INVALID_DRIVE},
        {"a:texte", ERROR_INVALID_DRIVE}, {"", ERROR_PATH_NOT_FOUND},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DosSetCurrentDir(c.dir.c_str()), c.rc) << c.dir;
        EXPECT_EQ(cwd(), scratch.root()) << c.dir;
    }
}

TEST_F(CurrentDirectory, QueryGivesThePathWithBackslashesWithoutDrive) {
    ASSERT_EQ(DosSetCurrentDir("texte\\alt"), NO_ERROR);
    // Cuts off "C:\", since the query returns neither the drive nor the leading backslash.
    std::string expected = scratch.dos_name("texte\\alt").substr(3);
    // Drive 0 stands for the current drive and 3 for C by number; both must give the same path.
    for (ULONG disk : {0u, 3u}) {
        BYTE buffer[260] = {};
        ULONG size = sizeof buffer;
        EXPECT_EQ(DosQueryCurrentDir(disk, buffer, &size), NO_ERROR);
        EXPECT_STREQ(reinterpret_cast<char*>(buffer), expected.c_str());
    }
}

TEST_F(CurrentDirectory, QueryOfTheRootIsEmpty) {
    ASSERT_EQ(DosSetCurrentDir("C:\\"), NO_ERROR);
    // The first byte is filled so that the test sees the terminator being written: the root is an
    // empty string, not an untouched buffer.
    BYTE buffer[8] = {'x'};
    ULONG size = sizeof buffer;
    EXPECT_EQ(DosQueryCurrentDir(0, buffer, &size), NO_ERROR);
    EXPECT_EQ(buffer[0], 0);
}

TEST_F(CurrentDirectory, QueryTellsTheSizeWhenTheBufferIsShort) {
    std::string expected = scratch.dos_name("").substr(3);
    expected.pop_back();  // no trailing backslash
    BYTE buffer[4] = {};
    ULONG size = sizeof buffer;
    EXPECT_EQ(DosQueryCurrentDir(0, buffer, &size), ERROR_BUFFER_OVERFLOW);
    // The size counts the terminating zero. A buffer of exactly this size is then enough for the
    // second call, so a caller can ask, allocate and ask again.
    EXPECT_EQ(size, expected.size() + 1);
    std::vector<BYTE> fitting(size);
    EXPECT_EQ(DosQueryCurrentDir(0, fitting.data(), &size), NO_ERROR);
    EXPECT_STREQ(reinterpret_cast<char*>(fitting.data()), expected.c_str());
}

// Drives 4 and 1 are D and A. The buffer is large enough, so the drive alone is the reason for the
// refusal.
TEST_F(CurrentDirectory, QueryOfAnotherDriveFails) {
    BYTE buffer[260];
    ULONG size = sizeof buffer;
    EXPECT_EQ(DosQueryCurrentDir(4, buffer, &size), ERROR_INVALID_DRIVE);
    EXPECT_EQ(DosQueryCurrentDir(1, buffer, &size), ERROR_INVALID_DRIVE);
}

}  // namespace
