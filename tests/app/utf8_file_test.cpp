// UTF-8 files: recognised at load, edited as code page 850, written back as UTF-8 byte for byte
// where nothing was edited, "UTF-8" at the end of the status strip; everything else loads as
// bytes as before. The plain literals here are code page 850, u8 literals the files' UTF-8.
#include <gtest/gtest.h>

#include "app/editor_state.h"
#include "tests/app/app_fixture.h"
#include "tests/base/utf8_text.h"

namespace {

using test_files::utf8;
using test_support::read_file;
using test_support::ScriptedUser;

const std::string kBom = "\xEF\xBB\xBF";
constexpr const char* kLackingText =
    "Die Datei enthält Zeichen, die nicht dargestellt werden können. Sie wird unverändert als Bytes "
    "bearbeitet.";

// The status strip of an 80-column screen: the status text, and "UTF-8" one blank before its end.
std::string status_row(bool utf8_file) {
    std::string row = app_test::status_text(2, 7, true);
    if (utf8_file) row += std::string(80 - 6 - row.size(), ' ') + "UTF-8 ";
    return row;
}

struct FileCase {
    const char* name;
    std::string bytes;
    bool lacking;       // the information box comes first
    bool utf8;          // taken as UTF-8
    std::string first;  // the first line as shown
    std::string expected;
    friend void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }
};

class Utf8FileCases : public ::testing::TestWithParam<FileCase> {};

TEST_P(Utf8FileCases, LoadedEditedInTheMiddleAndSavedByteForByte) {
    const FileCase& c = GetParam();
    test_support::TempDir dir;
    const std::string name = dir.write("datei.txt", c.bytes);
    ScriptedUser user;
    if (c.lacking) user.expectBox(kLackingText, "Hinweis").answer(MBID_OK);
    user.expectScreenText(1, 4, c.first);
    user.press(VK_DOWN);
    user.type("Grüße ");
    user.wait(200);
    user.expectScreenLine(app_test::kStatusRow, status_row(c.utf8));
    user.ctrl('s');
    user.press(VK_F3);
    EXPECT_EQ(user.run({"morvex", name}), 0);
    EXPECT_EQ(read_file(name), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8FileCases,
    ::testing::Values(
        FileCase{"Ascii", "Hallo\nWelt\n", false, false, "Hallo", "Hallo\nGrüße Welt\n"},
        FileCase{"CodePage850",
                 "Gr\x81\xE1"
                 "e\r\nK\x94ln\r\n",
                 false, false, "Grüße", "Grüße\r\nGrüße Köln\r\n"},
        FileCase{"Utf8", utf8(u8"Grüße\nKöln\n"), false, true, "Grüße", utf8(u8"Grüße\nGrüße Köln\n")},
        FileCase{"Utf8WithAByteOrderMark", kBom + utf8(u8"Maße\r\nzwei\r\n"), false, true, "Maße",
                 kBom + utf8(u8"Maße\r\nGrüße zwei\r\n")},
        FileCase{"AsciiWithAByteOrderMark", kBom + "eins\nzwei", false, true, "eins",
                 kBom + utf8(u8"eins\nGrüße zwei")},
        FileCase{"Utf8WithAEuroSign", utf8(u8"5 €\nzwei\n"), true, false, "5 \xE2\x82\xAC",
                 utf8(u8"5 €\n") + "Grüße zwei\n"},
        FileCase{"InvalidUtf8", "abc\xFF\ndef\n", false, false, "abc\xFF", "abc\xFF\nGrüße def\n"},
        // Code page 850 box drawing that is valid UTF-8 as well: UTF-8 wins, and the untouched
        // bytes come back as they were.
        FileCase{"BothUtf8AndCodePage850", "\xC3\xBC\xC3\xBC\nzwei\n", false, true, "üü",
                 "\xC3\xBC\xC3\xBC\n" + utf8(u8"Grüße zwei\n")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Utf8File, TheLimitIsOnTheUtf8BytesWritten) {
    test_support::TempDir dir;
    const std::string umlauts = utf8(u8"ä");
    std::string bytes;
    for (int i = 0; i < 32767; ++i) bytes += umlauts;  // 65534 bytes, 32767 characters
    const std::string name = dir.write("voll.txt", bytes);
    ScriptedUser user;
    user.type("x");  // 65535 bytes: written
    user.ctrl('s');
    user.type("ü");  // 65537 bytes: not written
    user.ctrl('s');
    user.expectBox("Datei ist zu groß -- 64K Grenze überschritten.", "Fehler").answer(MBID_OK);
    user.wait(200);
    user.expectScreenText(0, app_test::kStatusRow, "*");
    app_test::quit_without_saving(user);
    EXPECT_EQ(user.run({"morvex", name}), 0);
    EXPECT_EQ(read_file(name), "x" + bytes);
}

TEST(Utf8File, SaveAsKeepsUtf8AndNewStartsAsCodePage850) {
    test_support::TempDir dir;
    const std::string name = dir.write("brief.txt", kBom + utf8(u8"Grüße\n"));
    const std::string copy = (dir / "kopie.txt").string();
    const std::string fresh = (dir / "neu.txt").string();
    ScriptedUser user;
    user.type("ä");
    user.ctrl('a');
    user.expectDialog("Sichern unter");
    user.type(copy);
    user.press(VK_NEWLINE);
    user.ctrl('n');
    user.wait(200);
    user.expectScreenLine(app_test::kStatusRow, app_test::status_text(1, 1, false));
    user.type("ä");
    user.ctrl('a');
    user.expectDialog("Sichern unter");
    user.type(fresh);
    user.press(VK_NEWLINE);
    user.press(VK_F3);
    EXPECT_EQ(user.run({"morvex", name}), 0);
    EXPECT_EQ(read_file(copy), kBom + utf8(u8"äGrüße\n"));
    EXPECT_EQ(read_file(fresh), "ä");  // code page 850
}

TEST(Utf8File, TheMarkStaysOffAStripTooNarrowForItBesideTheStatusText) {
    test_support::TempDir dir;
    const std::string name = dir.write("brief.txt", utf8(u8"Grüße"));
    ScriptedUser user(36, 25);
    user.wait(200);
    user.expectScreenLacks("UTF-8");
    user.resize(37, 25);
    user.wait(200);
    user.expectScreenContains("Spalte: 1     UTF-8 ");
    user.press(VK_F3);
    EXPECT_EQ(user.run({"morvex", name}), 0);
}

}  // namespace
