// Saving a writable file in a directory the user cannot write: in place, after a flushed backup
// in a private directory that is removed again; a write that fails midway is undone from it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "platform/base.h"
#include "tests/base/scratch_dir.h"
#include "tests/support/child_process.h"
#include "tests/support/system_call_faults.h"

namespace {

using test_files::check;
using test_files::contents;
using test_files::kNobody;
using test_files::ScratchDir;
using test_files::status;
using test_support::SystemCallFault;
using Names = std::vector<std::string>;

const std::string kOld = test_files::text_of_size(8192, 'A');
const std::string kLonger = test_files::text_of_size(32768, 'a');
const std::string kShorter = test_files::text_of_size(1000, 'k');
constexpr const char* kNoFaults = "system call faults cannot be injected here";

// A file the user may write in a directory he may not: as root the user is "nobody" and the
// directory root's; otherwise the directory is made read-only for the user himself. The
// user's state directory and the temporary directory are scratch directories he owns.
class UnwritableDirectory : public ::testing::Test {
protected:
    void SetUp() override {
        ::chmod(scratch.root().c_str(), 0755);
        ::mkdir(scratch.path("ordner").c_str(), 0755);
        ::mkdir(scratch.path("zustand").c_str(), 0700);
        ::mkdir(scratch.path("temp").c_str(), 0700);
        test_files::write(scratch.path("ordner/brief.txt"), kOld, 0644);
        if (as_root_)
            for (const char* name : {"ordner/brief.txt", "zustand", "temp"})
                ASSERT_EQ(::chown(scratch.path(name).c_str(), kNobody, kNobody), 0);
        else
            ::chmod(scratch.path("ordner").c_str(), 0555);
        inode_ = status(scratch.path("ordner/brief.txt")).st_ino;
        if (as_user([] { return std::string(); }) == test_files::kNoOtherUser)
            GTEST_SKIP() << test_files::kNoOtherUser;
    }
    void TearDown() override { ::chmod(scratch.path("ordner").c_str(), 0755); }

    // Runs the body as that user in a child, with the state and temporary directories set.
    std::string as_user(const std::function<std::string()>& body) {
        return test_files::run_as_ordinary_user(scratch.root(), [&] {
            ::setenv("XDG_STATE_HOME", scratch.path("zustand").c_str(), 1);
            ::setenv("TMPDIR", scratch.path("temp").c_str(), 1);
            return body();
        });
    }
    APIRET replace(const std::string& bytes) {
        return DosReplaceFileContents(scratch.dos_name("ordner\\brief.txt").c_str(), bytes.data(),
                                      static_cast<ULONG>(bytes.size()));
    }
    // The file is the same file, with these bytes, and nothing else is left anywhere.
    void expect_only_the_file_with(const std::string& bytes) {
        EXPECT_EQ(contents(scratch.path("ordner/brief.txt")), bytes);
        EXPECT_EQ(status(scratch.path("ordner/brief.txt")).st_ino, inode_);
        EXPECT_EQ(scratch.entries("ordner"), Names{"brief.txt"});
        EXPECT_EQ(scratch.entries("zustand"), Names{"morvex"});
        EXPECT_EQ(scratch.entries("zustand/morvex"), Names{});
        EXPECT_EQ(scratch.entries("temp"), Names{});
    }

    ScratchDir scratch;
    const bool as_root_ = ::geteuid() == 0;
    ino_t inode_ = 0;
};

TEST_F(UnwritableDirectory, TheFileIsWrittenInPlaceAndTheBackupRemoved) {
    for (const std::string* bytes : {&kLonger, &kShorter}) {
        const std::string report = as_user([&] {
            std::string failures;
            const APIRET rc = replace(*bytes);
            check(failures, rc == NO_ERROR, "result " + std::to_string(rc));
            return failures;
        });
        EXPECT_EQ(report, "");
        expect_only_the_file_with(*bytes);
    }
    EXPECT_EQ(status(scratch.path("zustand/morvex")).st_mode & 07777, 0700u);
}

// Where the write breaks: the new bytes themselves, or cutting the file to their length.
struct WriteFault {
    const char* what;
    const std::string* bytes;
    SystemCallFault fault;
};

TEST_F(UnwritableDirectory, AWriteThatFailsMidwayIsUndoneFromTheBackup) {
    const WriteFault cases[] = {
        {"writing the bytes", &kLonger, {__NR_pwrite64, 2, static_cast<std::uint32_t>(kLonger.size())}},
        {"cutting to the new length",
         &kShorter,
         {__NR_ftruncate, 1, static_cast<std::uint32_t>(kShorter.size())}},
    };
    for (const WriteFault& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string report = as_user([&] {
            if (!test_support::inject_system_call_faults({c.fault})) return std::string(kNoFaults);
            std::string failures;
            const APIRET rc = replace(*c.bytes);
            check(failures, rc == ERROR_WRITE_FAULT, "result " + std::to_string(rc));
            return failures;
        });
        if (report == kNoFaults) GTEST_SKIP() << report;
        EXPECT_EQ(report, "");
        expect_only_the_file_with(kOld);
    }
}

// Where the backup goes when the user's state directory can or cannot be used.
struct BackupPlace {
    const char* what;
    bool state_usable;
    const char* directory;
};

TEST_F(UnwritableDirectory, ABackupThatCannotBeUndoneIsKeptForTheUserAlone) {
    const BackupPlace cases[] = {{"state directory", true, "zustand/morvex"},
                                 {"temporary directory", false, "temp"}};
    for (const BackupPlace& c : cases) {
        SCOPED_TRACE(c.what);
        test_files::write(scratch.path("ordner/brief.txt"), kOld);
        const std::string report = as_user([&] {
            if (!c.state_usable) ::setenv("XDG_STATE_HOME", scratch.path("ordner/brief.txt").c_str(), 1);
            // The write fails, and so does putting the old length back.
            if (!test_support::inject_system_call_faults(
                    {{__NR_pwrite64, 2, static_cast<std::uint32_t>(kLonger.size())},
                     {__NR_ftruncate, 1, static_cast<std::uint32_t>(kOld.size())}}))
                return std::string(kNoFaults);
            std::string failures;
            const APIRET rc = replace(kLonger);
            check(failures, rc == ERROR_WRITE_FAULT, "result " + std::to_string(rc));
            return failures;
        });
        if (report == kNoFaults) GTEST_SKIP() << report;
        EXPECT_EQ(report, "");
        const Names kept = scratch.entries(c.directory);
        ASSERT_EQ(kept.size(), 1u);
        const std::string backup = scratch.path(std::string(c.directory) + "/" + kept[0]);
        EXPECT_TRUE(kept[0].starts_with("brief.txt.")) << kept[0];
        EXPECT_EQ(contents(backup), kOld);
        EXPECT_EQ(status(backup).st_mode & 07777, 0600u);
        ::unlink(backup.c_str());
    }
}

}  // namespace
