// File handles: open flags and modes with their actions, positioning, reading, writing, closing.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/base.h"
#include "tests/base/scratch_dir.h"
#include "tests/support/child_process.h"
#include "tests/support/temp_files.h"

namespace {

using test_files::ScratchDir;

// The low hex digit says what happens to an existing file (1 opens it, 2 replaces it), the next
// digit what happens to a missing one (0 fails, 1 creates it). This value opens what is there and
// never creates.
constexpr ULONG kReadFlags = OPEN_ACTION_FAIL_IF_NEW | OPEN_ACTION_OPEN_IF_EXISTS;  // 0x0001
// The sharing part is not optional: InvalidRequestsAreRefused shows that an access mode without it
// is turned down.
constexpr ULONG kReadMode =
    OPEN_FLAGS_FAIL_ON_ERROR | OPEN_FLAGS_NOINHERIT | OPEN_SHARE_DENYNONE | OPEN_ACCESS_READONLY;
// Creates a missing file and empties an existing one, so a test that must keep the old contents
// cannot use it.
constexpr ULONG kWriteFlags = OPEN_ACTION_CREATE_IF_NEW | OPEN_ACTION_REPLACE_IF_EXISTS;  // 0x0012
constexpr ULONG kWriteMode =
    OPEN_FLAGS_FAIL_ON_ERROR | OPEN_FLAGS_NOINHERIT | OPEN_SHARE_DENYNONE | OPEN_ACCESS_WRITEONLY;

class Files : public ::testing::Test {
protected:
    // Runs before each test in a scratch directory of its own, so a test may change or empty
    // da.txt without affecting the others. The file has 18 bytes, two lines of nine, and the
    // positions in the tests are worked out from that.
    void SetUp() override {
        ASSERT_FALSE(scratch.root().empty());
        test_files::write(scratch.path("da.txt"), "Zeile 1\r\nZeile 2\r\n");
        ::mkdir(scratch.path("ordner").c_str(), 0755);
    }

    // Passes on what the tests vary and fixes the rest: an initial size of 0 and no extended
    // attributes. The handle and the action come back through the references.
    APIRET open(const std::string& name, ULONG flags, ULONG mode, HFILE& handle, ULONG& action,
                ULONG attribute = FILE_NORMAL) {
        return DosOpen(name.c_str(), &handle, &action, 0, attribute, flags, mode, nullptr);
    }

    ScratchDir scratch;
};

TEST_F(Files, OpenFlagsGiveTheirActions) {
    const struct {
        bool exists;
        ULONG flags;
        APIRET rc;
        // What the call reports having done; 0 in the failing cases, which is the value the
        // variable starts with.
        ULONG action;
        std::string_view after;  // the file's bytes afterwards
    } cases[] = {
        {true, kReadFlags, NO_ERROR, FILE_EXISTED, "Zeile 1\r\nZeile 2\r\n"},
        {false, kReadFlags, ERROR_FILE_NOT_FOUND, 0, ""},
        {true, kWriteFlags, NO_ERROR, FILE_TRUNCATED, ""},
        {false, kWriteFlags, NO_ERROR, FILE_CREATED, ""},
        {true, OPEN_ACTION_CREATE_IF_NEW | OPEN_ACTION_OPEN_IF_EXISTS, NO_ERROR, FILE_EXISTED,
         "Zeile 1\r\nZeile 2\r\n"},
        {true, OPEN_ACTION_CREATE_IF_NEW | OPEN_ACTION_FAIL_IF_EXISTS, ERROR_OPEN_FAILED, 0,
         "Zeile 1\r\nZeile 2\r\n"},
        {false, OPEN_ACTION_CREATE_IF_NEW | OPEN_ACTION_FAIL_IF_EXISTS, NO_ERROR, FILE_CREATED, ""},
        {false, OPEN_ACTION_FAIL_IF_NEW | OPEN_ACTION_REPLACE_IF_EXISTS, ERROR_FILE_NOT_FOUND, 0, ""},
    };
    for (const auto& c : cases) {
        std::string path = scratch.path("f.txt");
        ::unlink(path.c_str());
        // Each case starts from a known state: the file left by the case before is deleted first
        // and written anew only if this case wants one.
        if (c.exists) test_files::write(path, "Zeile 1\r\nZeile 2\r\n");
        HFILE handle = 0;
        ULONG action = 0;
        SCOPED_TRACE(testing::Message() << "exists " << c.exists << " flags 0x" << std::hex << c.flags);
        EXPECT_EQ(open(scratch.dos_name("f.txt"), c.flags, OPEN_SHARE_DENYNONE | OPEN_ACCESS_READWRITE,
                       handle, action),
                  c.rc);
        EXPECT_EQ(action, c.action);
        if (c.rc == NO_ERROR) {
            EXPECT_EQ(DosClose(handle), NO_ERROR);
        }
        // Contents alone cannot tell a missing file from an empty one, as both compare equal to
        // "". The file must be there if it was before or if the open succeeded, so a refused open
        // neither creates nor deletes anything.
        EXPECT_EQ(::access(path.c_str(), F_OK) == 0, c.exists || c.rc == NO_ERROR);
        EXPECT_EQ(test_files::contents(path), c.after);
    }
}

// The error tells how far the name led: a missing directory on the way is a path not found, while
// OpenFlagsGiveTheirActions gets file not found when only the last part is missing. Directories
// and devices exist but are no regular files, so access to them is denied, for reading as for
// writing.
TEST_F(Files, NamesThatAreNoFilesAreRefused) {
    const struct {
        std::string name;
        ULONG flags, mode;
        APIRET rc;
    } cases[] = {
        {scratch.dos_name("ordner"), kReadFlags, kReadMode, ERROR_ACCESS_DENIED},
        {scratch.dos_name("ordner"), kWriteFlags, kWriteMode, ERROR_ACCESS_DENIED},
        {scratch.dos_name("fehlt\\x.txt"), kReadFlags, kReadMode, ERROR_PATH_NOT_FOUND},
        {scratch.dos_name("fehlt\\x.txt"), kWriteFlags, kWriteMode, ERROR_PATH_NOT_FOUND},
        {"d:\\x.txt", kReadFlags, kReadMode, ERROR_INVALID_DRIVE},
        {"a:x.txt", kWriteFlags, kWriteMode, ERROR_INVALID_DRIVE},
        {"", kReadFlags, kReadMode, ERROR_PATH_NOT_FOUND},
        {"/dev/null", kReadFlags, kReadMode, ERROR_ACCESS_DENIED},
    };
    for (const auto& c : cases) {
        HFILE handle = 0;
        ULONG action = 0;
        EXPECT_EQ(open(c.name, c.flags, c.mode, handle, action), c.rc) << c.name;
    }
    // One of the cases asked to replace this name; the directory must have survived that.
    EXPECT_TRUE(std::filesystem::is_directory(scratch.path("ordner")));
}

// Each row breaks one rule. In the flags, 3 asks to open and to replace an existing file at once,
// 0x0021 has a value other than 0 or 1 in the digit for missing files, and 0x0101 sets a bit above
// both digits. In the modes, 3 is no access value, as read-only, write-only and read-write are 0,
// 1 and 2.
TEST_F(Files, InvalidRequestsAreRefused) {
    const struct {
        ULONG flags, mode, attribute;
    } cases[] = {
        {0x0000, kReadMode, FILE_NORMAL},  // fails whether or not the file exists
        {0x0003, kReadMode, FILE_NORMAL},
        {0x0021, kReadMode, FILE_NORMAL},
        {0x0101, kReadMode, FILE_NORMAL},
        {kReadFlags, 0x0003 | OPEN_SHARE_DENYNONE, FILE_NORMAL},
        {kReadFlags, OPEN_ACCESS_READONLY, FILE_NORMAL},  // no share mode
        {kReadFlags, 0x8000 | kReadMode, FILE_NORMAL},
        {kWriteFlags, kWriteMode, FILE_DIRECTORY},
    };
    for (const auto& c : cases) {
        HFILE handle = 0;
        ULONG action = 0;
        EXPECT_EQ(open(scratch.dos_name("da.txt"), c.flags, c.mode, handle, action, c.attribute),
                  ERROR_INVALID_PARAMETER)
            << std::hex << c.flags << " " << c.mode;
    }
    HFILE handle = 0;
    ULONG action = 0;
    char ea[16] = {};
    // Differs from a valid request only in the last argument: extended attributes are refused, not
    // silently ignored.
    EXPECT_EQ(DosOpen(scratch.dos_name("da.txt").c_str(), &handle, &action, 0, 0, kReadFlags, kReadMode, ea),
              ERROR_INVALID_PARAMETER);
    // One of the refused requests carried the flags that empty an existing file, so the arguments
    // must be checked before the file is touched.
    EXPECT_EQ(test_files::contents(scratch.path("da.txt")), "Zeile 1\r\nZeile 2\r\n");
}

TEST_F(Files, BothSeparatorsAndRelativeNamesReachTheFile) {
    // The last three names in the loop are relative and are looked up from the current directory,
    // so it has to be the scratch directory before the first open.
    const test_support::WorkingDirectory here(scratch.root());
    std::string slashed = "C:" + scratch.path("da.txt");
    for (const std::string& name : {scratch.dos_name("da.txt"), slashed, std::string("da.txt"),
                                    std::string("C:da.txt"), std::string(".\\ordner\\..\\da.txt")}) {
        HFILE handle = 0;
        ULONG action = 0;
        EXPECT_EQ(open(name, kReadFlags, kReadMode, handle, action), NO_ERROR) << name;
        EXPECT_EQ(DosClose(handle), NO_ERROR);
    }
}

TEST_F(Files, HandlesAreNotInherited) {
    HFILE handle = 0;
    ULONG action = 0;
    ASSERT_EQ(open(scratch.dos_name("da.txt"), kReadFlags, kReadMode, handle, action), NO_ERROR);
    // The handle's value is used directly as a descriptor of the host. The mode's no-inherit flag
    // must appear there as close-on-exec, or a program started later would keep the file open.
    EXPECT_TRUE(::fcntl(static_cast<int>(handle), F_GETFD) & FD_CLOEXEC);
    DosClose(handle);
}

// Follows the usual way of loading a file: seek to the end to learn the size, go back to the
// start, read. Without the way back the read would begin at the end and get nothing.
TEST_F(Files, ReadTheWholeFileAfterFindingItsSize) {
    HFILE handle = 0;
    ULONG action = 0, size = 0, position = 99, got = 0;
    ASSERT_EQ(open(scratch.dos_name("da.txt"), kReadFlags, kReadMode, handle, action), NO_ERROR);
    EXPECT_EQ(DosSetFilePtr(handle, 0, FILE_END, &size), NO_ERROR);
    EXPECT_EQ(size, 18u);
    EXPECT_EQ(DosSetFilePtr(handle, 0, FILE_BEGIN, &position), NO_ERROR);
    EXPECT_EQ(position, 0u);
    char bytes[32] = {};
    // The buffer is larger than the file; reading fewer bytes than asked for is no error, and only
    // the count tells where the data ends.
    EXPECT_EQ(DosRead(handle, bytes, sizeof bytes, &got), NO_ERROR);
    EXPECT_EQ(got, 18u);
    EXPECT_EQ(std::string(bytes, got), "Zeile 1\r\nZeile 2\r\n");
    // From the end at 18, -4 leads to 14, and 2 further on is 16. From there -17 would be position
    // -1, which is refused.
    EXPECT_EQ(DosSetFilePtr(handle, -4, FILE_END, &position), NO_ERROR);
    EXPECT_EQ(position, 14u);
    EXPECT_EQ(DosSetFilePtr(handle, 2, FILE_CURRENT, &position), NO_ERROR);
    EXPECT_EQ(position, 16u);
    EXPECT_EQ(DosSetFilePtr(handle, -17, FILE_CURRENT, &position), ERROR_NEGATIVE_SEEK);
    // The origin must be the beginning, the current position or the end; 7 is none of them.
    EXPECT_EQ(DosSetFilePtr(handle, 0, 7, &position), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(DosClose(handle), NO_ERROR);
}

TEST_F(Files, PositionPastFourGigabytesIsNotReportedTruncated) {
    // This is 4 GB plus 16 bytes. Cut to 32 bits the size would read as 16, and a caller would
    // take the huge file for a tiny one.
    ASSERT_EQ(::truncate(scratch.path("da.txt").c_str(), 0x100000010LL), 0);  // sparse
    HFILE handle = 0;
    ULONG action = 0, size = 7;
    ASSERT_EQ(open(scratch.dos_name("da.txt"), kReadFlags, kReadMode, handle, action), NO_ERROR);
    EXPECT_EQ(DosSetFilePtr(handle, 0, FILE_END, &size), ERROR_BUFFER_OVERFLOW);
    // The caller's variable keeps its old value when the position does not fit.
    EXPECT_EQ(size, 7u);
    DosClose(handle);
}

TEST_F(Files, WrittenBytesArriveUnchanged) {
    // The length of 10 is given because the literal has a zero byte inside, at which a plain
    // conversion would stop. Line ends, the escape character and bytes above 7F must all pass
    // without translation.
    const std::string bytes = std::string("\x84\x94\x81\r\n\0\x1b[2J", 10) + test_files::text_of_size(5000);
    HFILE handle = 0;
    ULONG action = 0, written = 0;
    ASSERT_EQ(open(scratch.dos_name("neu.txt"), kWriteFlags, kWriteMode, handle, action), NO_ERROR);
    EXPECT_EQ(action, FILE_CREATED);
    EXPECT_EQ(DosWrite(handle, bytes.data(), static_cast<ULONG>(bytes.size()), &written), NO_ERROR);
    EXPECT_EQ(written, bytes.size());
    EXPECT_EQ(DosClose(handle), NO_ERROR);
    EXPECT_EQ(test_files::contents(scratch.path("neu.txt")), bytes);
}

TEST_F(Files, NewFilesGetTheUsualModeLessTheUmask) {
    ::umask(027);
    const struct {
        const char* name;
        ULONG attribute;
        mode_t mode;
    } cases[] = {{"normal.txt", FILE_NORMAL, 0640}, {"nurlesen.txt", FILE_READONLY, 0440}};
    // With the umask of 027, a normal file's 0666 becomes 0640 and a read-only file's 0444 becomes
    // 0440. The read-only file is still opened for writing here: its mode does not hinder the
    // handle that creates it.
    for (const auto& c : cases) {
        HFILE handle = 0;
        ULONG action = 0;
        ASSERT_EQ(open(scratch.dos_name(c.name), kWriteFlags, kWriteMode, handle, action, c.attribute),
                  NO_ERROR);
        DosClose(handle);
        // Masks out the file type, which is stored in the same field as the permissions.
        EXPECT_EQ(test_files::status(scratch.path(c.name)).st_mode & 07777, c.mode) << c.name;
    }
}

TEST_F(Files, AccessFollowsTheOpenMode) {
    HFILE handle = 0;
    ULONG action = 0, count = 0;
    char byte = 'x';
    ASSERT_EQ(open(scratch.dos_name("da.txt"), kReadFlags, kReadMode, handle, action), NO_ERROR);
    EXPECT_EQ(DosWrite(handle, &byte, 1, &count), ERROR_ACCESS_DENIED);
    DosClose(handle);
    // Opens for writing, but with the flags that keep an existing file. The write flags would
    // empty it, and the comparison at the end would fail.
    ASSERT_EQ(open(scratch.dos_name("da.txt"), kReadFlags, OPEN_SHARE_DENYNONE | OPEN_ACCESS_WRITEONLY,
                   handle, action),
              NO_ERROR);
    EXPECT_EQ(DosRead(handle, &byte, 1, &count), ERROR_ACCESS_DENIED);
    DosClose(handle);
    EXPECT_EQ(test_files::contents(scratch.path("da.txt")), "Zeile 1\r\nZeile 2\r\n");
}

TEST_F(Files, StrayHandlesAreRefused) {
    HFILE handle = 0;
    ULONG action = 0, count = 0;
    char byte;
    ASSERT_EQ(open(scratch.dos_name("da.txt"), kReadFlags, kReadMode, handle, action), NO_ERROR);
    EXPECT_EQ(DosClose(handle), NO_ERROR);
    // A closed handle must be forgotten at once. The host may give the same number to the next
    // file opened, and a second close that got through would then hit that file.
    EXPECT_EQ(DosClose(handle), ERROR_INVALID_HANDLE);
    EXPECT_EQ(DosRead(handle, &byte, 1, &count), ERROR_INVALID_HANDLE);
    // Descriptor 1 is normally open on the host, so asking the host is not enough: a handle counts
    // only if DosOpen gave it out.
    EXPECT_EQ(DosWrite(1, &byte, 1, &count), ERROR_INVALID_HANDLE);  // standard output is no handle of ours
    EXPECT_EQ(DosSetFilePtr(12345, 0, FILE_BEGIN, &count), ERROR_INVALID_HANDLE);
    EXPECT_EQ(DosClose(0), ERROR_INVALID_HANDLE);
}

TEST_F(Files, FileSizeLimitIsAShortWriteNotTheEndOfTheProcess) {
    // Runs in a child process, because the size limit applies to a whole process and would
    // otherwise hinder the tests that follow. By default the host ends a process that writes past
    // the limit with a signal; the child getting as far as its report shows that this did not
    // happen.
    std::string report = test_files::run_in_child([&] {
        std::string failures;
        test_files::limit_file_size(4096);
        HFILE handle = 0;
        ULONG action = 0, written = 0;
        std::string bytes = test_files::text_of_size(10000);
        // Failures are collected as text, which is what the child hands back; an empty report
        // means that every check passed.
        test_files::check(
            failures,
            open(scratch.dos_name("gross.txt"), kWriteFlags, kWriteMode, handle, action) == NO_ERROR, "open");
        // Of 10000 bytes the first 4096 fit. That counts as success with a short count, so a
        // caller has to compare the count as well as the return code.
        APIRET rc = DosWrite(handle, bytes.data(), static_cast<ULONG>(bytes.size()), &written);
        test_files::check(failures, rc == NO_ERROR && written == 4096,
                          "short count " + std::to_string(written));
        // The file is now exactly at its limit, so not one of the ten bytes fits, and only now is
        // the disk reported full.
        rc = DosWrite(handle, bytes.data(), 10, &written);
        test_files::check(failures, rc == ERROR_DISK_FULL && written == 0, "full " + std::to_string(rc));
        DosClose(handle);
        return failures;
    });
    EXPECT_EQ(report, "");
}

}  // namespace
