// Every character in real terminals: drawn in the locale's set where it has the character, as a
// stand-in glyph in a colour of its own where not, typed, pasted and copied as itself.
#include <gtest/gtest.h>

#include <string>

#include "pm/display/terminal/terminal_sequences.h"
#include "tests/base/utf8_text.h"
#include "tests/terminal/editor_screen.h"
#include "tests/terminal/editor_session.h"
#include "tests/terminal/terminal_keys.h"

namespace {

using namespace terminal_tests;
using test_files::utf8;
using test_support::read_file;
using test_support::TerminalOptions;

// A terminal in a locale of the name (not installed: its codeset is read from the name).
TerminalOptions in_locale(const std::string& locale) {
    TerminalOptions options;
    options.environment = {"LC_ALL=" + locale};
    options.latin1 = locale.find("ISO-8859") != std::string::npos;  // its bytes read as Latin-1
    return options;
}

const std::string kQuotes = utf8(u8"„Grüße“ – 120 € …");
const std::string kNames = utf8(u8"Łódź 日本!");

// Rows as the screen shows them, in program form: "¤FFFD" is the stand-in glyph.
TEST(CharactersInTerminal, Utf8DrawsEveryCharacterAndWideOnesAsStandIns) {
    test_support::TempDir files;
    const auto file = files.write("brief.txt", kQuotes + "\n" + kNames + "\n");
    EditorSession editor({file.string()}, in_locale("C.UTF-8"));
    auto& terminal = editor.terminal();
    EXPECT_TRUE(text_row_shows(terminal, 0, "¤201EGrüße¤201C ¤2013 120 ¤20AC ¤2026"));
    EXPECT_TRUE(text_row_shows(terminal, 1, "¤0141ód¤017A ¤FFFD¤FFFD!"));
    // The stand-ins take one cell each, in a colour of their own; the text around is itself.
    const auto stand_in = terminal.cell(kFirstTextCol + 5, kFirstTextRow + 1);
    const auto letter = terminal.cell(kFirstTextCol, kFirstTextRow + 1);
    EXPECT_EQ(stand_in.utf8, utf8(u8"\uFFFD"));
    EXPECT_NE(stand_in.fg, letter.fg);
    EXPECT_EQ(terminal.cell(kFirstTextCol + 7, kFirstTextRow + 1).utf8, "!");
    EXPECT_TRUE(status_shows(terminal, 1, 1, false));
    editor->send_keys(std::string(keys::kDown) + std::string(keys::kEnd));
    EXPECT_TRUE(status_shows(terminal, 2, 9, false)) << "each character is one column";
}

struct EightBitCase {
    const char* locale;
    std::string euro;  // how "€" shows: the set's own character, or the stand-in '?'
};

// In Latin-1 and Latin-9 the set's own characters go out as its bytes, the rest as '?'.
TEST(CharactersInTerminal, EightBitSetsDrawWhatTheyHaveAndStandInsForTheRest) {
    for (const EightBitCase& c :
         {EightBitCase{"de_DE.ISO-8859-1", "?"}, EightBitCase{"de_DE.ISO-8859-15", "¤"}}) {
        SCOPED_TRACE(c.locale);
        test_support::TempDir files;
        const auto file = files.write("brief.txt", kQuotes + "\n" + kNames + "\n");
        EditorSession editor({file.string()}, in_locale(c.locale));
        auto& terminal = editor.terminal();
        // The terminal reads its bytes as Latin-1: Latin-9's "€" (0xA4) shows as "¤" there.
        EXPECT_TRUE(text_row_shows(terminal, 0, "?Grüße? ? 120 " + c.euro + " ?"));
        EXPECT_TRUE(text_row_shows(terminal, 1,
                                   "?ód? ?"
                                   "?!"));
        const std::string& raw = terminal.raw_output();
        EXPECT_NE(raw.find("Gr\xfc\xdf"
                           "e"),
                  std::string::npos);
        for (char ch : raw) {
            const auto byte = static_cast<unsigned char>(ch);
            ASSERT_FALSE(byte >= 0x80 && byte < 0xA0) << "a C1 control went out: " << int(byte);
        }
    }
}

struct TypedCase {
    const char* locale;
    std::string typed;  // "€" and "Ł" as the terminal sends them (Latin-9 has no "Ł": pasted)
    std::string saved;  // the new file's bytes in the locale's encoding
};

TEST(CharactersInTerminal, TypedEuroGoesInAsItselfAndIsSavedInTheLocalesEncoding) {
    const TypedCase cases[] = {
        {"C.UTF-8", "\xe2\x82\xac\xc5\x81", "\xe2\x82\xac\xc5\x81x\n"},
        {"de_DE.ISO-8859-15", "\xa4\xbd", "\xa4\xbdx\n"},  // "€œ"
    };
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(c.locale);
        test_support::TempDir files;
        const auto file = files.write("neu.txt", "x\n");
        EditorSession editor({file.string()}, in_locale(c.locale));
        ASSERT_TRUE(text_row_shows(editor.terminal(), 0, "x"));
        editor->send_keys(c.typed);
        EXPECT_TRUE(status_shows(editor.terminal(), 1, 3, true));
        editor->send_keys(keys::ctrl('s'));
        EXPECT_TRUE(status_shows(editor.terminal(), 1, 3, false));
        EXPECT_EQ(read_file(file), c.saved);
        editor->send_keys(keys::kF3);
        EXPECT_EQ(editor->exit_status(), 0) << editor->dump();
    }
}

// Copy gives the desktop the real characters in UTF-8; a paste brings them back.
TEST(CharactersInTerminal, ClipboardRoundTripInUtf8) {
    test_support::TempDir files;
    const auto file = files.write("brief.txt", utf8(u8"€ Łódź\n"));
    EditorSession editor({file.string()}, in_locale("C.UTF-8"));
    auto& terminal = editor.terminal();
    ASSERT_TRUE(text_row_shows(terminal, 0, "¤20AC ¤0141ód¤017A"));
    std::string select;
    for (int i = 0; i < 6; ++i) select += keys::kShiftRight;
    editor->send_keys(select + std::string(keys::kCtrlIns));
    const std::string copied = "\x1b]52;cp;" + pm::terminal::base64(utf8(u8"€ Łódź")) + "\a";
    EXPECT_TRUE(terminal.wait_for([&] { return terminal.raw_output().find(copied) != std::string::npos; }))
        << "OSC 52 with the UTF-8 of the selection";
    editor->send_keys(std::string(keys::kCtrlEnd) + "\x1b[200~" + utf8(u8"„€“") + "\x1b[201~");
    EXPECT_TRUE(text_row_shows(terminal, 1, "¤201E¤20AC¤201C"));
}

}  // namespace
