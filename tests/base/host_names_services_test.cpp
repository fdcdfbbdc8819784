// The base services take code page 850 names and use their UTF-8 forms on the disk.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "platform/base.h"
#include "tests/base/scratch_dir.h"
#include "tests/base/utf8_text.h"

namespace {

using test_files::ScratchDir;
using Names = std::vector<std::string>;

using test_files::utf8;

// Checks that the Dos file and directory services take names in code page 850 while the disk
// carries their UTF-8 forms. The file tests call a service with the program's name and then look
// at the disk through ScratchDir with the host's name. The directory tests go both ways: they
// enter a directory by its program name and have DosQueryCurrentDir name it again. For those the
// fixture moves the whole process into the scratch directory and back out.
const std::string kUebersichtUtf8 = utf8(u8"Übersicht.txt");
const std::string kGroesseUtf8 = utf8(u8"Größe");

constexpr ULONG kReadMode =
    OPEN_FLAGS_FAIL_ON_ERROR | OPEN_FLAGS_NOINHERIT | OPEN_SHARE_DENYNONE | OPEN_ACCESS_READONLY;
constexpr ULONG kWriteMode =
    OPEN_FLAGS_FAIL_ON_ERROR | OPEN_FLAGS_NOINHERIT | OPEN_SHARE_DENYNONE | OPEN_ACCESS_WRITEONLY;

// The action taken is dropped, so callers learn only the return code and the handle. After
// NO_ERROR the caller owns the handle and has to close it.
APIRET open_file(const std::string& name, ULONG flags, ULONG mode, HFILE& handle) {
    ULONG action = 0;
    return DosOpen(name.c_str(), &handle, &action, 0, FILE_NORMAL, flags, mode, nullptr);
}

TEST(HostNameServices, AFileWithAUtf8NameOpensByItsCodePage850Name) {
    ScratchDir scratch;
    test_files::write(scratch.path(kUebersichtUtf8), "Inhalt");
    HFILE handle = 0;
    ASSERT_EQ(open_file(scratch.dos_name("Übersicht.txt"),
                        OPEN_ACTION_FAIL_IF_NEW | OPEN_ACTION_OPEN_IF_EXISTS, kReadMode, handle),
              NO_ERROR);
    char bytes[16] = {};
    ULONG read = 0;
    // The 16 bytes asked for are more than the file has, so read must come back as 6, the length
    // of "Inhalt".
    EXPECT_EQ(DosRead(handle, bytes, sizeof bytes, &read), NO_ERROR);
    EXPECT_EQ(std::string(bytes, read), "Inhalt");
    EXPECT_EQ(DosClose(handle), NO_ERROR);
}

TEST(HostNameServices, EveryServiceThatWritesAFileGivesItTheUtf8Name) {
    const struct {
        const char* service;
        std::function<APIRET(const std::string&)> write;
    } cases[] = {
        {"DosOpen",
         [](const std::string& name) {
             HFILE handle = 0;
             APIRET rc = open_file(name, OPEN_ACTION_CREATE_IF_NEW | OPEN_ACTION_REPLACE_IF_EXISTS,
                                   kWriteMode, handle);
             if (rc == NO_ERROR) DosClose(handle);
             return rc;
         }},
        {"DosWriteNewFile", [](const std::string& name) { return DosWriteNewFile(name.c_str(), "x", 1); }},
        {"DosReplaceFileContents",
         [](const std::string& name) { return DosReplaceFileContents(name.c_str(), "x", 1); }},
    };
    for (const auto& c : cases) {
        // A fresh directory for each service, so that the one entry found below can only come from
        // the service under test.
        ScratchDir scratch;
        ASSERT_EQ(c.write(scratch.dos_name("Übersicht.txt")), NO_ERROR) << c.service;
        EXPECT_EQ(scratch.entries(), Names{kUebersichtUtf8}) << c.service;  // not the byte 0x9A
    }
}

TEST(HostNameServices, ReplacingAUtf8NamedFileKeepsItsName) {
    ScratchDir scratch;
    test_files::write(scratch.path(kUebersichtUtf8), "alt");
    // The length 3 counts the bytes of "neu" without its terminating zero.
    ASSERT_EQ(DosReplaceFileContents(scratch.dos_name("Übersicht.txt").c_str(), "neu", 3), NO_ERROR);
    EXPECT_EQ(scratch.entries(), Names{kUebersichtUtf8});
    EXPECT_EQ(test_files::contents(scratch.path(kUebersichtUtf8)), "neu");
}

// Runs each test in a scratch directory and goes back to where it started.
class HostNameDirectories : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(::chdir(scratch.root().c_str()), 0); }
    // Runs before the members are destroyed, so the process has already left the scratch directory
    // when scratch goes away.
    void TearDown() override { std::filesystem::current_path(start); }

    // DosQueryCurrentDir's answer and text.
    static std::pair<APIRET, std::string> query() {
        // Zeroed, so that the text is a terminated, empty string if the call writes nothing.
        BYTE buffer[260] = {};
        ULONG size = sizeof buffer;
        APIRET rc = DosQueryCurrentDir(0, buffer, &size);
        return {rc, reinterpret_cast<const char*>(buffer)};
    }

    // Taken while the fixture is constructed, before SetUp changes the directory.
    std::filesystem::path start = std::filesystem::current_path();
    ScratchDir scratch;
};

TEST_F(HostNameDirectories, TheCurrentDirectoryIsNamedInCodePage850) {
    ASSERT_EQ(::mkdir(scratch.path(kGroesseUtf8).c_str(), 0755), 0);
    ASSERT_EQ(DosSetCurrentDir("Größe"), NO_ERROR);
    EXPECT_EQ(std::filesystem::current_path().string(), scratch.path(kGroesseUtf8));
    // The answer has neither drive nor leading backslash, so the three characters of "C:\" are cut
    // off.
    const std::string expected = scratch.dos_name("Größe").substr(3);
    EXPECT_EQ(query(), std::make_pair(APIRET{NO_ERROR}, expected));
    // A size of 0 with no buffer asks for the room needed, which includes the terminating zero.
    // "Größe" counts 5 bytes here, though its UTF-8 form has 7.
    ULONG size = 0;
    EXPECT_EQ(DosQueryCurrentDir(0, nullptr, &size), ERROR_BUFFER_OVERFLOW);
    EXPECT_EQ(size, expected.size() + 1);  // the code page 850 length, not the UTF-8 one
}

TEST_F(HostNameDirectories, ADirectoryCodePage850CannotShowIsNamedWithStandIns) {
    // A byte that is not UTF-8 stands as 0xDC00 plus its value: octal 232 is 0x9A and gives DC9A,
    // octal 377 is 0xFF and gives DCFF.
    const struct {
        std::string host;
        const char* name;
    } cases[] = {
        {utf8(u8"日本"), "¤65E5¤672C"},     // characters code page 850 lacks
        {"\232bersicht", "¤DC9Abersicht"},  // a code page 850 byte: not UTF-8
        {"x\377", "x¤DCFF"},                // a byte that is never UTF-8
        {"a\\b", "a¤005Cb"},                // a backslash in the host's name
    };
    for (const auto& c : cases) {
        ASSERT_EQ(::mkdir(scratch.path(c.host).c_str(), 0755), 0) << c.name;
        // The full name is needed, since from the second case on the process stands in the
        // directory of the case before.
        ASSERT_EQ(DosSetCurrentDir(scratch.dos_name(c.name).c_str()), NO_ERROR) << c.name;
        EXPECT_EQ(std::filesystem::current_path().string(), scratch.path(c.host)) << c.name;
        EXPECT_EQ(query(), std::make_pair(APIRET{NO_ERROR}, scratch.dos_name(c.name).substr(3)));
    }
}

}  // namespace
