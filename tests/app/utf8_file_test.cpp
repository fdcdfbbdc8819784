// Files in every encoding: recognised at load, shown through the edit control's byte form
// (code page 850 and "¤" with four digits for what it lacks), written back byte for byte where
// nothing was edited, edited text in the file's own encoding, the encoding at the end of the
// status strip; a character the encoding cannot hold makes Save ask for UTF-8. The plain literals
// here are code page 850, u8 literals the files' UTF-8.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/editor_state.h"
#include "tests/app/app_fixture.h"
#include "tests/base/utf8_text.h"
#include "tests/support/process_state.h"

namespace {

using test_files::utf8;
using test_support::read_file;
using test_support::ScopedVariable;
using test_support::ScriptedUser;

// The byte order mark U+FEFF in UTF-8.
const std::string kBom = "\xEF\xBB\xBF";
constexpr const char* kUtf8Locale = "de_DE.UTF-8";
constexpr const char* kUnsavableBox =
    "Die Datei enthält Zeichen, die in %s nicht gesichert werden können. Soll "
    "sie als UTF-8 gesichert werden?";

std::string unsavable_text(const char* encoding) {
    // The question has little more than 100 bytes and the longest encoding name 12, so 160 holds
    // it uncut.
    char text[160];
    std::snprintf(text, sizeof text, kUnsavableBox, encoding);
    return text;
}

// The status strip of an 80-column screen: the status text, and the encoding one blank before
// its right end.
std::string status_row(int line, int column, bool modified, const std::string& encoding) {
    std::string row = app_test::status_text(line, column, modified);
    // The blanks fill the row to 80 columns: "UTF-8" takes columns 74 to 78, counted from 0, and a
    // blank takes 79. Status text and name together must not exceed 79 bytes, or the unsigned
    // count of blanks would wrap around.
    return row + std::string(79 - encoding.size() - row.size(), ' ') + encoding + " ";
}

// The encoding one blank before the right end of an 80-column status strip, and the change mark
// at its start.
void expect_encoding(ScriptedUser& user, const std::string& encoding, bool modified) {
    user.wait(200);
    user.expectScreenText(0, app_test::kStatusRow, modified ? "*" : " ");
    // The start column follows from the length of the name: 79 - 5 = 74 for "UTF-8", 79 - 10 = 69
    // for "ISO-8859-1".
    user.expectScreenText(int(79 - encoding.size()), app_test::kStatusRow, encoding + " ");
}

// Text typed at the edit control's byte interface, as the platform's input gives it.
void insert(ScriptedUser& user, const std::string& text) {
    // The text is captured by value, because the step runs later, when a temporary passed by the
    // caller is long gone.
    user.check(
        [text](test_support::Screen&) { WinSendMsg(hwndEdit, MLM_INSERT, MPFROMP(text.c_str()), MPVOID); });
}

// The UTF-8 of text in the edit control's byte form.
std::string utf8_of_program_text(const std::string& text) {
    ULONG length = 0;
    // The first call has no buffer and just asks for the length. The second converts into a string
    // of that size.
    DosProgramToText(CODEPAGE_UTF8, text.data(), ULONG(text.size()), nullptr, 0, &length);
    std::string out(length, '\0');
    DosProgramToText(CODEPAGE_UTF8, text.data(), ULONG(text.size()), out.data(), length, &length);
    return out;
}

struct FileCase {
    const char* name;
    // A std::string and not a C string, since the bytes may contain a NUL.
    std::string bytes;
    const char* encoding;  // as the status strip names it
    std::string shown;     // the edit control's text in its transfer form, as UTF-8
    std::string edited;    // the file after "Grüße " typed at the start of its second line
    // GoogleTest prints a parameter through this function, so its messages show the case's name
    // instead of raw bytes.
    friend void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }
};

class FileEncodingCases : public ::testing::TestWithParam<FileCase> {};

TEST_P(FileEncodingCases, ShownSavedUneditedByteForByteAndEditedInItsEncoding) {
    const FileCase& c = GetParam();
    // The same locale for the whole table, so a different name in the status strip comes from the
    // file's bytes. Plain ASCII fits several encodings and takes the locale's.
    ScopedVariable locale("LC_ALL", kUtf8Locale);
    test_support::TempDir dir;
    const std::string name = dir.write("datei.txt", c.bytes);
    ScriptedUser user;
    user.wait(200);
    user.expectScreenLine(app_test::kStatusRow, status_row(1, 1, false, c.encoding));
    user.check(
        [&](test_support::Screen&) { EXPECT_EQ(utf8_of_program_text(app_test::editor_text()), c.shown); });
    user.ctrl('s');
    // Read while the editor still runs, so this is the result of the unedited save and not of the
    // later one.
    user.check([&](test_support::Screen&) { EXPECT_EQ(read_file(name), c.bytes) << "saved unedited"; });
    user.press(VK_DOWN);
    // The keys arrive as code page 850 and must be converted on saving: "ü" is typed as 81 and
    // becomes FC in a Latin-1 file, or C3 BC in a UTF-8 one.
    user.type("Grüße ");
    user.ctrl('s');
    user.press(VK_F3);
    EXPECT_EQ(user.run({"morvex", name}), 0);
    EXPECT_EQ(read_file(name), c.edited);
}

// A hex escape takes in all hex digits that follow, so "\xDF" and "e" must be separate literals.
// NotText contains a NUL and needs its length given: 12 bytes before, and 18 after the six of
// "Grüße " are added. The byte A4 makes the difference in Latin9WithAEuroSign, where it is the
// euro sign. In InvalidUtf8 the byte FF cannot occur in UTF-8, so the file is read as Latin-1.
INSTANTIATE_TEST_SUITE_P(
    Cases, FileEncodingCases,
    ::testing::Values(
        FileCase{"Utf8BeyondCodePage850", utf8(u8"„Grüße“ – 5 € … Łódź 😀\nzwei\n"), "UTF-8",
                 utf8(u8"„Grüße“ – 5 € … Łódź 😀\nzwei\n"), utf8(u8"„Grüße“ – 5 € … Łódź 😀\nGrüße zwei\n")},
        FileCase{"Utf8WithAByteOrderMark", kBom + utf8(u8"Maße €\r\nzwei\r\n"), "UTF-8",
                 utf8(u8"Maße €\r\nzwei\r\n"), kBom + utf8(u8"Maße €\r\nGrüße zwei\r\n")},
        FileCase{"Ascii", "Hallo\nWelt\n", "UTF-8", "Hallo\nWelt\n", utf8(u8"Hallo\nGrüße Welt\n")},
        FileCase{"Latin1",
                 "Gr\xFC\xDF"
                 "e, 20 \xB0"
                 "C\r\nK\xF6ln\r\n",
                 "ISO-8859-1", utf8(u8"Grüße, 20 °C\r\nKöln\r\n"),
                 "Gr\xFC\xDF"
                 "e, 20 \xB0"
                 "C\r\nGr\xFC\xDF"
                 "e K\xF6ln\r\n"},
        FileCase{"Latin9WithAEuroSign", "5 \xA4 f\xFCr K\xF6ln\nzwei\n", "ISO-8859-15",
                 utf8(u8"5 € für Köln\nzwei\n"),
                 "5 \xA4 f\xFCr K\xF6ln\nGr\xFC\xDF"
                 "e zwei\n"},
        FileCase{"Windows1252",
                 "\x84Gr\xFC\xDF"
                 "e\x93 \x96 5 \x80\nzwei\n",
                 "Windows-1252", utf8(u8"„Grüße“ – 5 €\nzwei\n"),
                 "\x84Gr\xFC\xDF"
                 "e\x93 \x96 5 \x80\nGr\xFC\xDF"
                 "e zwei\n"},
        FileCase{"CodePage850",
                 "Gr\x81\xE1"
                 "e\r\nK\x94ln \xCF\r\n",
                 "CP850", utf8(u8"Grüße\r\nKöln ¤\r\n"), "Grüße\r\nGrüße Köln ¤\r\n"},
        FileCase{"NotText",
                 std::string("\x7F"
                             "ELF\x02\0\xFC\xCF\n\x01\x02\n",
                             12),
                 "CP850",
                 std::string("\x7F"
                             "ELF\x02\0",
                             6) +
                     utf8(u8"³¤\n\x01\x02\n"),
                 std::string("\x7F"
                             "ELF\x02\0\xFC\xCF\nGrüße \x01\x02\n",
                             18)},
        FileCase{"InvalidUtf8", "abc\xFF\ndef\n", "ISO-8859-1", utf8(u8"abcÿ\ndef\n"),
                 "abc\xFF\nGr\xFC\xDF"
                 "e def\n"},
        // Code page 850 box drawing that is valid UTF-8 as well: UTF-8 wins, and the untouched
        // bytes come back as they were.
        FileCase{"BothUtf8AndCodePage850", "\xC3\xBC\xC3\xBC\nzwei\n", "UTF-8", utf8(u8"üü\nzwei\n"),
                 "\xC3\xBC\xC3\xBC\n" + utf8(u8"Grüße zwei\n")}),
    [](const auto& info) { return std::string(info.param.name); });

struct UnsavableCase {
    const char* name;
    std::string bytes;
    const char* encoding;
    // Inserted through the control's interface and not typed, so that the sign and its digits
    // arrive as one character.
    std::string inserted;  // at the start, in the byte form
    std::string utf8;      // the file written after Ja
    friend void PrintTo(const UnsavableCase& c, std::ostream* os) { *os << c.name; }
};

class UnsavableCharacters : public ::testing::TestWithParam<UnsavableCase> {
protected:
    // The characters inserted, and Save.
    void insert_and_save(ScriptedUser& user) {
        // The caret is still at the start of the document, so the characters go before the file's
        // first one.
        insert(user, GetParam().inserted);
        user.ctrl('s');
    }

    ScopedVariable locale_{"LC_ALL", kUtf8Locale};
    // Must come before name_, whose initial value is made by writing into this directory.
    test_support::TempDir dir_;
    const std::string name_ = dir_.write("datei.txt", GetParam().bytes);
};

TEST_P(UnsavableCharacters, YesWritesUtf8FromThenOn) {
    ScriptedUser user;
    insert_and_save(user);
    user.expectBox(unsavable_text(GetParam().encoding), "Sichern").answer(MBID_YES);
    // The answer changes the document's encoding for good, not just for this one save: the strip
    // names UTF-8 and the change mark is gone.
    expect_encoding(user, "UTF-8", false);
    // End goes to the end of the first line, so the "ä" lands before the line break, as in
    // "ŁGrüßeä".
    user.press(VK_END);
    user.type("ä");
    user.ctrl('s');  // UTF-8 now: no question
    user.press(VK_F3);
    EXPECT_EQ(user.run({"morvex", name_}), 0);
    EXPECT_EQ(read_file(name_), GetParam().utf8);
}

TEST_P(UnsavableCharacters, CancelWritesNothingAndKeepsTheTextFromTheExitQuestion) {
    const UnsavableCase& c = GetParam();
    ScriptedUser user;
    insert_and_save(user);
    user.expectBox(unsavable_text(c.encoding), "Sichern").answer(MBID_CANCEL);
    // After Cancel the document is still modified and still has its old encoding, so the exit
    // below must ask again.
    expect_encoding(user, c.encoding, true);
    user.press(VK_F3);
    // Ja to the exit question starts a save, which runs into the encoding question a second time.
    // Cancelling that one must also stop the exit, or the text would be lost.
    user.expectBox("Datei vor dem Verlassen sichern?").answer(MBID_YES);
    user.expectBox(unsavable_text(c.encoding), "Sichern");
    user.press(VK_NEWLINE);  // Abbruch is the default
    user.wait(200);
    // This step can only run if the editor is still open, so it shows both that the exit was
    // stopped and that the file was left alone.
    user.check([&](test_support::Screen&) { EXPECT_EQ(read_file(name_), c.bytes); });
    app_test::quit_without_saving(user);
    EXPECT_EQ(user.run({"morvex", name_}), 0);
    EXPECT_EQ(read_file(name_), c.bytes);
}

// The four digits are the character's Unicode number in hex: 0141 is "Ł", 20AC is "€". The sign
// itself is written as "¤00A4" in this form. Latin-9 cannot hold it, because its byte A4 is the
// euro sign, so the file's "5 \xA4" appears as "5 €" in the UTF-8 result.
INSTANTIATE_TEST_SUITE_P(Cases, UnsavableCharacters,
                         ::testing::Values(UnsavableCase{"LStrokeInLatin1",
                                                         "Gr\xFC\xDF"
                                                         "e\n",
                                                         "ISO-8859-1", "¤0141", utf8(u8"ŁGrüßeä\n")},
                                           UnsavableCase{"EuroInCodePage850", "K\x94ln\r\n", "CP850",
                                                         "5 ¤20AC ", utf8(u8"5 € Kölnä\r\n")},
                                           UnsavableCase{"CurrencySignInLatin9", "5 \xA4\n", "ISO-8859-15",
                                                         "¤00A4", utf8(u8"¤5 €ä\n")}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FileEncoding, TheRecoveryFileIsUtf8WhenTheEncodingCannotHoldTheText) {
    ScopedVariable locale("LC_ALL", kUtf8Locale);
    test_support::TempDir dir;
    const std::string name = dir.write("datei.txt",
                                       "Gr\xFC\xDF"
                                       "e\n");
    const std::string recovered = utf8(u8"Ł Grüße\n");
    ScriptedUser user;
    insert(user, "¤0141 ");
    // A hang-up leaves nobody to ask about the encoding, so the recovery file takes UTF-8 by
    // itself and no character is lost.
    user.hangup();
    EXPECT_EQ(user.run({"morvex", name}), 0);
    EXPECT_EQ(read_file(name + ".save"), recovered);
    // The document keeps its Latin-1 bytes; the new text is in the recovery file alone.
    EXPECT_EQ(read_file(name),
              "Gr\xFC\xDF"
              "e\n");
}

TEST(FileEncoding, NewAndAsciiDocumentsTakeTheLocalesEncoding) {
    // The locale "C" leads to UTF-8 as well, and a modifier such as "@euro" does not disturb the
    // reading of the encoding's name.
    const struct {
        const char* lc_all;
        const char* encoding;
        std::string mueller;
    } cases[] = {
        {"de_DE.UTF-8", "UTF-8", utf8(u8"Müller")},
        {"C", "UTF-8", utf8(u8"Müller")},
        {"de_DE.ISO-8859-1", "ISO-8859-1", "M\xFCller"},
        {"de_DE.ISO-8859-15@euro", "ISO-8859-15", "M\xFCller"},
    };
    for (const auto& c : cases) {
        ScopedVariable locale("LC_ALL", c.lc_all);
        test_support::TempDir dir;
        // An empty file has no bytes that could tell an encoding, so it must be treated like a new
        // document.
        const std::string ascii = dir.write("ascii.txt", "");
        const std::string fresh = (dir / "neu.txt").string();
        ScriptedUser user;
        user.wait(200);
        user.expectScreenLine(app_test::kStatusRow, status_row(1, 1, false, c.encoding));
        user.type("Müller");
        user.ctrl('a');
        user.expectDialog("Sichern unter");
        user.type(fresh);
        user.press(VK_NEWLINE);
        // Save as has just left the document clean, so Open comes without a save question.
        app_test::open_file(user, ascii);
        user.type("Müller");
        user.ctrl('s');
        user.press(VK_F3);
        EXPECT_EQ(user.run({"morvex"}), 0) << c.lc_all;
        EXPECT_EQ(read_file(fresh), c.mueller) << c.lc_all;
        EXPECT_EQ(read_file(ascii), c.mueller) << c.lc_all;
    }
}

TEST(FileEncoding, TheLimitCountsTheUtf8BytesAsTheyAreTyped) {
    test_support::TempDir dir;
    const std::string umlauts = utf8(u8"ä");
    std::string bytes;
    for (int i = 0; i < 32767; ++i) bytes += umlauts;  // 65534 bytes, 32767 characters
    const std::string name = dir.write("voll.txt", bytes);
    ScriptedUser user;
    user.type("x");  // 65535 bytes: the limit
    user.ctrl('s');
    // In the edit control "ü" is a single byte, but in the file it takes two: 65535 + 2 = 65537.
    // Counting the control's own bytes would let it pass.
    user.type("ü");  // two bytes more: refused as it is typed
    user.expectBox("Datei ist zu groß -- 64K Grenze überschritten.", "Fehler").answer(MBID_OK);
    user.wait(200);
    user.expectScreenText(0, app_test::kStatusRow, " ");  // nothing changed since the save
    user.press(VK_F3);
    EXPECT_EQ(user.run({"morvex", name}), 0);
    // The refused "ü" left no trace, and the file has exactly 1 + 65534 = 65535 bytes.
    EXPECT_EQ(read_file(name), "x" + bytes);
}

TEST(FileEncoding, SaveAsKeepsTheEncodingAndNewTakesTheLocales) {
    ScopedVariable locale("LC_ALL", "de_DE.ISO-8859-1");
    test_support::TempDir dir;
    // File and locale differ on purpose. UTF-8 in the copy can then only come from the document,
    // and Latin-1 in the new file only from the locale.
    const std::string name = dir.write("brief.txt", kBom + utf8(u8"Grüße\n"));
    const std::string copy = (dir / "kopie.txt").string();
    const std::string fresh = (dir / "neu.txt").string();
    ScriptedUser user;
    user.type("ä");
    user.ctrl('a');
    user.expectDialog("Sichern unter");
    user.type(copy);
    user.press(VK_NEWLINE);
    // The document was saved a moment ago, so New asks nothing and goes straight to an empty one.
    user.ctrl('n');
    user.wait(200);
    user.expectScreenLine(app_test::kStatusRow, status_row(1, 1, false, "ISO-8859-1"));
    user.type("ä");
    user.ctrl('a');
    user.expectDialog("Sichern unter");
    user.type(fresh);
    user.press(VK_NEWLINE);
    user.press(VK_F3);
    EXPECT_EQ(user.run({"morvex", name}), 0);
    // The byte order mark stays at the very front, before the typed "ä", although the text was
    // inserted at the start.
    EXPECT_EQ(read_file(copy), kBom + utf8(u8"äGrüße\n"));
    // "ä" as the single Latin-1 byte, without a byte order mark: nothing of the previous
    // document's encoding is carried over.
    EXPECT_EQ(read_file(fresh), "\xE4");
}

TEST(FileEncoding, TheNameStaysOffAStripTooNarrowForItBesideTheStatusText) {
    ScopedVariable locale("LC_ALL", kUtf8Locale);
    test_support::TempDir dir;
    const std::string name = dir.write("brief.txt",
                                       "Gr\xFC\xDF"
                                       "e");
    // One column less than the name needs. At 41 columns it would start at column 30, one closer
    // to the status text than at 42, and it is left out as a whole instead of being cut.
    ScriptedUser user(41, 25);
    user.wait(200);
    user.expectScreenLacks("ISO-8859-1");
    user.resize(42, 25);
    user.wait(200);
    // At 42 columns the name starts at column 42 - 1 - 10 = 31, which leaves the five blanks after
    // the column number, and the last column stays blank.
    user.expectScreenContains("Spalte: 1     ISO-8859-1 ");
    user.press(VK_F3);
    EXPECT_EQ(user.run({"morvex", name}), 0);
}

}  // namespace
