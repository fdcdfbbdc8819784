// The editor in a Latin-1 terminal: ISO-8859-1 on the wire both ways, lines through the
// alternate character set, and never a byte the terminal would take for a C1 control.
#include <gtest/gtest.h>

#include "tests/support/latin1_locale.h"
#include "tests/terminal/editor_screen.h"
#include "tests/terminal/editor_session.h"

namespace {

using test_support::TerminalOptions;

// Talks to the editor in ISO-8859-1 and checks both the emulated screen and the raw bytes it
// wrote. The helper builds the terminal options, or returns nothing when no Latin-1 locale
// environment is to be had, and the test then skips with the text in why.
std::optional<TerminalOptions> latin1_xterm(std::string& why) {
    auto environment = test_support::latin1_locale_environment(why);
    if (!environment) return std::nullopt;
    TerminalOptions options;
    options.term = "xterm";
    options.latin1 = true;
    options.environment = std::move(*environment);
    return options;
}

TEST(Latin1Terminal, UmlautsGoOutAsLatin1AndTypedLatin1ArrivesAsUmlauts) {
    std::string why;
    const auto options = latin1_xterm(why);
    if (!options) GTEST_SKIP() << why;
    test_support::TempDir files;
    // The file holds code page 850, where 0x81 is ü and 0xE1 is ß. The literal is split because
    // the "e" would otherwise be read as another hex digit of \xe1.
    const auto file = files.write("gruss.txt",
                                  "Gr\x81\xe1"
                                  "e\r\n");
    terminal_tests::EditorSession editor({file.string()}, *options);
    EXPECT_TRUE(terminal_tests::text_row_shows(editor.terminal(), 0,
                                               "Gr\x81\xe1"
                                               "e"));
    editor->send_keys("\x1b[B\xe4\xf6\xfc\xdf");
    EXPECT_TRUE(terminal_tests::text_row_shows(editor.terminal(), 1, "\x84\x94\x81\xe1"));
    EXPECT_TRUE(terminal_tests::status_shows(editor.terminal(), 2, 5, true));
    const std::string& raw = editor->raw_output();
    EXPECT_NE(raw.find("Gr\xfc\xdf"
                       "e"),
              std::string::npos);
    EXPECT_NE(raw.find("\x1b(0"), std::string::npos) << "lines through the alternate character set";
    for (char c : raw) {
        // Where char is signed, a byte such as 0x85 would be negative and slip past the range
        // check without this cast.
        const auto byte = static_cast<unsigned char>(c);
        ASSERT_FALSE(byte >= 0x80 && byte < 0xA0) << "a C1 control went out: " << int(byte);
    }
    EXPECT_TRUE(editor->screen_contains("\xc4\xc4\xc4")) << "the frame's lines\n" << editor->dump();
}

}  // namespace
