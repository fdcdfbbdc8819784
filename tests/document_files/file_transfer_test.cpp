// File transfer: whole files into memory objects and back, byte for byte, with the four codes.
#include "document/file_transfer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "pm/base/memory_objects.h"
#include "tests/base/scratch_dir.h"
#include "tests/support/child_process.h"

namespace {

using test_files::contents;
using test_files::ScratchDir;

// Every byte value, and CR LF line ends.
std::string all_bytes() {
    std::string bytes;
    // Appending char by char keeps the NUL at i = 0, so the result is 256 + 11 = 267 bytes and has
    // to be handled by its size, not as a C string.
    for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
    return bytes + "\r\nZeile\r\n\r\n";
}

// Gives each test its own scratch directory and checks afterwards that no memory object is left.
// Tests prepare and inspect files through scratch.path(), the host's name, and pass
// scratch.dos_name(), the program's name for the same file, to the routines under test.
class FileTransfer : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so nothing is written to a path
    // without a root.
    void SetUp() override { ASSERT_FALSE(scratch.root().empty()); }
    void TearDown() override { EXPECT_EQ(pm::live_memory_objects(), 0u) << "a memory object was left"; }

    ScratchDir scratch;
};

// The expected result steers each case: zero or more is a size and comes with a buffer to free, a
// negative value is a code and leaves the pointer alone.
TEST_F(FileTransfer, ReadingGivesTheSizeAndTheBytesOrACode) {
    enum class Kind { File, Directory, NamedPipe, Missing, Sparse };
    const struct {
        std::string name;
        Kind kind;
        std::string bytes;
        LONG result;
    } cases[] = {
        {"voll.txt", Kind::File, test_files::text_of_size(65535), 65535},
        {"zu-gross.txt", Kind::File, test_files::text_of_size(65536), RC_TOOBIG},
        {"riesig.txt", Kind::Sparse, "", RC_TOOBIG},  // past 4 GiB
        {"leer.txt", Kind::File, "", 0},
        {"bytes.txt", Kind::File, all_bytes(), static_cast<LONG>(all_bytes().size())},
        {"ordner", Kind::Directory, "", RC_READERR},
        {"rohr", Kind::NamedPipe, "", RC_READERR},  // without a writer: never waits for one
        {"fehlt.txt", Kind::Missing, "", RC_NOFILE},
        {"fehlt\\unter.txt", Kind::Missing, "", RC_NOFILE},
        {std::string(256, 'n') + ".txt", Kind::Missing, "", RC_NOFILE},  // too long to exist
    };
    for (const auto& c : cases) {
        std::string path = scratch.path(c.name);
        if (c.kind == Kind::File) test_files::write(path, c.bytes);
        if (c.kind == Kind::Directory) ::mkdir(path.c_str(), 0755);
        if (c.kind == Kind::NamedPipe) ::mkfifo(path.c_str(), 0644);
        if (c.kind == Kind::Sparse) {
            // truncate() needs an existing file, so an empty one is made first.
            test_files::write(path, "");
            // The size is 4 GiB + 100: cut to 32 bits it would be 100 and pass for a small file.
            // The file has no data written to it, so it takes hardly any disk space.
            ASSERT_EQ(::truncate(path.c_str(), 0x100000000LL + 100), 0);
        }
        // Its own address is a value that is not null and that no allocation returns, so even a
        // reset to null on failure would show.
        PVOID buffer = &buffer;  // stays as it is unless the read succeeds
        EXPECT_EQ(ReadFileToBuffer(scratch.dos_name(c.name).c_str(), &buffer), c.result) << c.name;
        if (c.result >= 0) {
            // Holds for the empty file too: its size is 0, yet it has a memory object that must be
            // freed.
            EXPECT_EQ(pm::live_memory_objects(), 1u);
            EXPECT_EQ(std::string(static_cast<const char*>(buffer), static_cast<std::size_t>(c.result)),
                      c.bytes);
            FreeFileBuffer(buffer);
        } else {
            EXPECT_EQ(buffer, &buffer) << c.name;
        }
        EXPECT_EQ(pm::live_memory_objects(), 0u) << c.name;
    }
}

TEST_F(FileTransfer, AFileTheUserMayNotReadIsAReadError) {
    // Root passes permission checks, so the reads have to run as another user, and only root can
    // switch to one.
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as the user nobody";
    test_files::write(scratch.path("geheim.txt"), "geheim", 0600);
    // Writable but not readable for everyone, where the first file grants nobody nothing at all.
    test_files::write(scratch.path("nurschreiben.txt"), "geheim", 0222);
    ::chmod(scratch.root().c_str(), 0755);
    // The directory is open to all by now (0755), so a refusal comes from the file's own mode. The
    // callback gathers its failures as text and returns them, and the checks are made on that text
    // out here.
    std::string report = test_files::run_as_nobody(scratch.root(), [&] {
        std::string failures;
        for (const char* name : {"geheim.txt", "nurschreiben.txt"}) {
            PVOID buffer = nullptr;
            LONG result = ReadFileToBuffer(scratch.dos_name(name).c_str(), &buffer);
            test_files::check(failures, result == RC_READERR,
                              std::string(name) + ": " + std::to_string(result));
        }
        return failures;
    });
    // This report is not empty, so it has to be sorted out before the comparison, which would
    // count it as a failure.
    if (report == test_files::kNoOtherUser) GTEST_SKIP() << report;
    EXPECT_EQ(report, "");
}

TEST_F(FileTransfer, RelativeNamesAreReadFromTheCurrentDirectory) {
    test_files::write(scratch.path("brief.txt"), "Hallo\r\n");
    // The file is written by its full path before the move; from here on the four spellings all
    // lead to it. "C:brief.txt" has no backslash after the drive, so it is relative too.
    test_support::WorkingDirectory here(scratch.root());
    for (const char* name : {"brief.txt", "C:brief.txt", ".\\brief.txt", "./brief.txt"}) {
        PVOID buffer = nullptr;
        ASSERT_EQ(ReadFileToBuffer(name, &buffer), 7) << name;
        FreeFileBuffer(buffer);
    }
}

TEST_F(FileTransfer, WritingCreatesOrReplacesWithExactlyTheBytes) {
    const struct {
        const char* name;
        const char* old;  // nullptr: no file yet
        std::string bytes;
    } cases[] = {
        {"neu.txt", nullptr, all_bytes()},
        {"alt.txt", "alter Inhalt, viel l\x84nger als der neue\r\n", "neu\r\n"},
        {"voll.txt", "x", test_files::text_of_size(65535)},
        {"leer.txt", "nicht leer", ""},
    };
    for (const auto& c : cases) {
        // The old text of alt.txt is 40 bytes and the new one 5: without cutting the file, 35 old
        // bytes would stay behind.
        if (c.old) test_files::write(scratch.path(c.name), c.old);
        // The case is const, and a copy gives the pointer to non-const bytes that is passed on.
        std::string bytes = c.bytes;
        EXPECT_EQ(WriteBufferToFile(scratch.dos_name(c.name).c_str(), static_cast<ULONG>(bytes.size()),
                                    bytes.data()),
                  0)
            << c.name;
        EXPECT_EQ(contents(scratch.path(c.name)), c.bytes) << c.name;
    }
    // Compares the whole directory, so a temporary or backup file left beside the four would fail.
    EXPECT_EQ(scratch.entries(), (std::vector<std::string>{"alt.txt", "leer.txt", "neu.txt", "voll.txt"}));
}

TEST_F(FileTransfer, WritingFailuresAreReportedAndTouchNothing) {
    test_files::write(scratch.path("nurlesen.txt"), "bleibt", 0444);
    test_files::write(scratch.path("alt.txt"), "bleibt");
    // As long as the largest length in the table, so that no case names more bytes than the buffer
    // has.
    std::string big = test_files::text_of_size(65536);
    const struct {
        std::string name;
        ULONG length;
        // The default for cases that name no code; only the missing directory has one of its own.
        LONG rc = RC_WRITEERR;
    } cases[] = {
        {scratch.dos_name("nurlesen.txt"), 5},
        {scratch.dos_name("alt.txt"), 65536},
        {scratch.dos_name("neu.txt"), 65536},
        {scratch.dos_name("fehlt\\neu.txt"), 5, RC_NODIRECTORY},
        {"d:\\neu.txt", 5},
        {scratch.dos_name(""), 5},  // the directory itself
    };
    for (const auto& c : cases)
        EXPECT_EQ(WriteBufferToFile(c.name.c_str(), c.length, big.data()), c.rc) << c.name;
    ::chmod(scratch.path("nurlesen.txt").c_str(), 0644);
    EXPECT_EQ(contents(scratch.path("nurlesen.txt")), "bleibt");
    // The length of 65536 must be refused before the old file is opened for replacing, or its text
    // would be gone.
    EXPECT_EQ(contents(scratch.path("alt.txt")), "bleibt");
    EXPECT_EQ(scratch.entries(), (std::vector<std::string>{"alt.txt", "nurlesen.txt"}));
}

TEST_F(FileTransfer, ExportBuffersHaveExactlyTheSizeAsked) {
    // Size 0 must still give a pointer that is not null, and 131070, twice 65535, shows that the
    // limit for files does not bind the buffers.
    for (ULONG size : {0u, 1u, 65535u, 131070u}) {
        PVOID buffer = nullptr;
        ASSERT_EQ(AllocExportBuffer(size, &buffer), 0) << size;
        ASSERT_NE(buffer, nullptr);
        // Skipped for 0, where the unsigned size - 1 would wrap round to the largest ULONG.
        if (size) static_cast<char*>(buffer)[size - 1] = 'x';  // the last byte belongs to it
        FreeFileBuffer(buffer);
    }
}

TEST_F(FileTransfer, AnExportBufferThatCannotBeHadIsNoMemory) {
    PVOID buffer = &buffer;
    // The largest size a ULONG can hold. The pointer keeps its value, so there is nothing to free.
    EXPECT_EQ(AllocExportBuffer(0xFFFFFFFFu, &buffer), RC_NOMEM);
    EXPECT_EQ(buffer, &buffer);
}

TEST_F(FileTransfer, RoundTripKeepsEveryByte) {
    // 267 + 60000 bytes stay below the 65535 that a file may have.
    std::string bytes = all_bytes() + test_files::text_of_size(60000);
    ASSERT_EQ(WriteBufferToFile(scratch.dos_name("hin.txt").c_str(), static_cast<ULONG>(bytes.size()),
                                bytes.data()),
              0);
    PVOID buffer = nullptr;
    ASSERT_EQ(ReadFileToBuffer(scratch.dos_name("hin.txt").c_str(), &buffer),
              static_cast<LONG>(bytes.size()));
    EXPECT_EQ(std::string(static_cast<const char*>(buffer), bytes.size()), bytes);
    FreeFileBuffer(buffer);
}

}  // namespace
