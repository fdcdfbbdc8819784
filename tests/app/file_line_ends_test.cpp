// Files come back with the line ends they had: CR LF, lone LF, lone CR, mixed and binary files
// are written byte for byte except where edited, and typed line breaks take the file's own
// line end (LF in a file with only LF line ends, else CR LF; CR LF in a new document).
#include <gtest/gtest.h>

#include "app/editor_state.h"
#include "tests/app/app_fixture.h"

namespace {

using test_support::read_file;
using test_support::ScriptedUser;

// Every byte value, several times over, with lone LFs, lone CRs and a CR LF.
std::string binary_file() {
    std::string bytes = "\r\n";
    for (int round = 0; round < 117; ++round)
        for (int i = 0; i < 256; ++i) bytes += static_cast<char>((i * 7 + round) % 256);
    bytes.resize(30000);
    return bytes;
}

// Where the cursor is after Down pressed `lines` times from the start: behind the line end.
std::size_t start_of_line(const std::string& bytes, int lines) {
    std::size_t pos = 0;
    for (int i = 0; i < lines; ++i) pos = bytes.find('\n', pos) + 1;
    return pos;
}

TEST(FileLineEnds, EditedFilesKeepTheirLineEndsAndTypedOnesFollowTheFile) {
    const std::string binary = binary_file();
    std::string binary_edited = binary;
    binary_edited.insert(start_of_line(binary, 2), "X\r\n");  // line ends of both kinds: CR LF
    const struct {
        const char* name;
        std::string bytes;
        std::string expected;  // after Down, Down, "X" and Enter at the start of the third line
    } cases[] = {
        {"lf", "eins\nzwei\ndrei\nvier\n", "eins\nzwei\nX\ndrei\nvier\n"},
        {"crlf", "eins\r\nzwei\r\ndrei\r\nvier", "eins\r\nzwei\r\nX\r\ndrei\r\nvier"},
        {"mixed", "eins\r\nzwei\ndrei\r\nvier\n", "eins\r\nzwei\nX\r\ndrei\r\nvier\n"},
        {"lone cr", "eins\rzwei\ndrei\nvier\rfuenf\n", "eins\rzwei\ndrei\nX\nvier\rfuenf\n"},
        {"binary", binary, binary_edited},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test_support::TempDir dir;
        const std::string name = dir.write("datei", c.bytes);
        ScriptedUser user;
        user.press(VK_DOWN);
        user.press(VK_DOWN);
        user.press(VK_HOME);
        user.type("X\n");
        user.ctrl('s');
        user.press(VK_F3);
        EXPECT_EQ(user.run({"morvex", name}), 0);
        EXPECT_EQ(read_file(name), c.expected);
    }
}

TEST(FileLineEnds, ASixtyThousandByteUnixFileLoadsTakesAnEditAndSaves) {
    std::string bytes;
    for (int i = 0; i < 30000; ++i) bytes += "x\n";
    ASSERT_EQ(bytes.size(), 60000u);
    test_support::TempDir dir;
    const std::string name = dir.write("zeilen.txt", bytes);
    ScriptedUser user;
    user.check([](test_support::Screen&) {
        EXPECT_EQ(LONGFROMMR(WinSendMsg(hwndEdit, MLM_QUERYLINECOUNT, MPVOID, MPVOID)), 30001);
        EXPECT_EQ(LONGFROMMR(WinSendMsg(hwndEdit, MLM_QUERYTEXTLENGTH, MPVOID, MPVOID)), 60000);
    });
    user.type("neu\n");
    user.ctrl('s');  // 60004 bytes: no box
    user.wait(200);
    user.expectScreenLine(app_test::kStatusRow, app_test::status_text(2, 1, false));
    user.press(VK_F3);
    EXPECT_EQ(user.run({"morvex", name}), 0);
    EXPECT_EQ(read_file(name), "neu\n" + bytes);
}

TEST(FileLineEnds, NewAfterAUnixFileTypesCrLfAndSaveAsKeepsTheFilesLineEnd) {
    test_support::TempDir dir;
    const std::string unix_file = dir.write("unix.txt", "a\nb\n");
    const std::string copy = (dir / "kopie.txt").string();
    const std::string fresh = (dir / "neu.txt").string();
    ScriptedUser user;
    user.type("\n");
    user.ctrl('a');  // Save as: the Unix file's line ends go with it
    user.expectDialog("Sichern unter");
    user.type(copy);
    user.press(VK_NEWLINE);
    user.ctrl('n');
    user.type("c\nd");
    user.ctrl('a');
    user.expectDialog("Sichern unter");
    user.type(fresh);
    user.press(VK_NEWLINE);
    user.press(VK_F3);
    EXPECT_EQ(user.run({"morvex", unix_file}), 0);
    EXPECT_EQ(read_file(unix_file), "a\nb\n");
    EXPECT_EQ(read_file(copy), "\na\nb\n");
    EXPECT_EQ(read_file(fresh), "c\r\nd");
}

}  // namespace
