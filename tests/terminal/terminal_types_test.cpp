// The editor on every kind of terminal: each gets only what its description declares, and a
// terminal that cannot address the cursor is refused with the terminal untouched.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/terminal/editor_screen.h"
#include "tests/terminal/editor_session.h"

namespace {

using test_support::TerminalOptions;
using test_support::TerminalSession;

struct TypeCase {
    const char* term;
    std::optional<bool> alternate_screen;  // mode 1049 as the editor left it running
    std::optional<bool> mouse;             // mode 1000
    std::optional<bool> paste;             // mode 2004
    bool colors;                           // SGR colours are sent
    bool title;                            // OSC 0 or 2
    const char* environment = nullptr;     // NAME=value for the program
};

TEST(TerminalTypes, EachGetsWhatItsDescriptionDeclares) {
    const TypeCase cases[] = {
        {"xterm-256color", true, true, true, true, true},
        {"xterm", true, true, true, true, true},
        {"screen", true, true, std::nullopt, true, false},
        {"linux", std::nullopt, true, std::nullopt, true, false},
        {"vt100", std::nullopt, std::nullopt, std::nullopt, false, false},
        {"xterm-256color", true, true, true, false, true, "NO_COLOR=1"},
        {"linux", std::nullopt, true, std::nullopt, false, false, "NO_COLOR=ja"},
        {"xterm-256color", true, true, true, true, true, "NO_COLOR="},  // empty: colours as before
        // GNU screen holds back a lone ESC while the mouse is reported: no mouse there.
        {"screen", true, std::nullopt, std::nullopt, true, false, "STY=4242.pts-1.rechner"},
        {"xterm-256color", true, std::nullopt, true, true, true, "STY=4242.pts-1.rechner"},  // screen's term
        {"tmux-256color", true, true, true, true, true, "STY=4242.pts-1.rechner"},           // tmux in screen
    };
    for (const auto& c : cases) {
        TerminalOptions options;
        options.term = c.term;
        if (c.environment) options.environment = {c.environment};
        terminal_tests::EditorSession editor({}, options);
        EXPECT_TRUE(editor->screen_contains("Zeile: 1")) << c.term << "\n" << editor->dump();
        SCOPED_TRACE(c.environment ? c.environment : "");
        EXPECT_EQ(editor->mode(1049), c.alternate_screen) << c.term;
        EXPECT_EQ(editor->mode(1000), c.mouse) << c.term;
        EXPECT_EQ(editor->mode(2004), c.paste) << c.term;
        const std::string& raw = editor->raw_output();
        const bool colors = raw.find(";30") != std::string::npos || raw.find(";47m") != std::string::npos ||
                            raw.find("38;5;") != std::string::npos;
        EXPECT_EQ(colors, c.colors) << c.term;
        // Without colours the menu bar's highlight and the dialogs stand out by reverse video.
        if (!c.colors) {
            EXPECT_NE(raw.find("7m"), std::string::npos) << c.term;
        }
        const bool title = !editor->osc(2).empty() || !editor->osc(0).empty();
        EXPECT_EQ(title, c.title) << c.term;
        editor->send_keys("\x1bOR");
        EXPECT_EQ(editor->exit_status(), 0) << c.term << "\n" << editor->dump();
        EXPECT_EQ(test_support::modes_left_on(editor.terminal()), "") << c.term;
    }
}

// Some byte of a character of several bytes (UTF-8) is followed by a repeat (CSI n b).
bool repeats_multibyte(const std::string& raw) {
    for (std::size_t at = raw.find("\x1b["); at != std::string::npos; at = raw.find("\x1b[", at + 1)) {
        std::size_t end = at + 2;
        while (end < raw.size() && raw[end] >= '0' && raw[end] <= '9') ++end;
        if (at > 0 && end > at + 2 && end < raw.size() && raw[end] == 'b' &&
            static_cast<unsigned char>(raw[at - 1]) >= 0x80)
            return true;
    }
    return false;
}

// On xterm-256color the frame's lines and the scroll bars are repeated in UTF-8 only in xterm
// itself, never through a multiplexer that may repeat only a character of one byte; the
// screen is the same either way.
TEST(TerminalTypes, CharactersOfSeveralBytesAreRepeatedOnlyInXtermItself) {
    const std::pair<std::vector<std::string>, bool> cases[] = {
        {{}, false},
        {{"XTERM_VERSION=XTerm(390)"}, true},
        {{"XTERM_VERSION=XTerm(390)", "TMUX=/tmp/tmux-1000/default,4242,0"}, false},
        {{"XTERM_VERSION=XTerm(390)", "STY=4242.pts-1.rechner"}, false},
    };
    std::string first_screen;
    for (const auto& [environment, repeats] : cases) {
        TerminalOptions options;
        options.term = "xterm-256color";
        options.environment = environment;
        terminal_tests::EditorSession editor({}, options);
        ASSERT_TRUE(editor->screen_contains("Zeile: 1")) << editor->dump();
        EXPECT_EQ(repeats_multibyte(editor->raw_output()), repeats) << environment.size();
        if (first_screen.empty()) first_screen = editor->dump();
        EXPECT_EQ(editor->dump(), first_screen) << environment.size();
        editor->send_keys("\x1bOR");
        EXPECT_EQ(editor->exit_status(), 0) << editor->dump();
    }
}

// The editor inside GNU screen itself (on an xterm), with screen's own TERM and with the one a
// screenrc may set: one Esc closes a dialog, and the next key is typed.
TEST(TerminalTypes, OneEscClosesADialogInsideGnuScreen) {
    constexpr const char* kScreen = "/usr/bin/screen";
    if (!std::filesystem::exists(kScreen)) GTEST_SKIP() << "GNU screen is needed (Debian: screen)";
    for (const char* settings : {"", "term xterm-256color\n"}) {
        SCOPED_TRACE(settings);
        test_support::TempDir home;
        const auto screenrc = home.write("screenrc", std::string("startup_message off\n") + settings);
        std::filesystem::create_directory(home / "sockets");
        std::filesystem::permissions(home / "sockets", std::filesystem::perms::owner_all);
        TerminalOptions options;
        options.working_directory = home.path().string();
        options.environment = {"SCREENDIR=" + (home / "sockets").string(), "HOME=" + home.path().string()};
        auto session = TerminalSession::start({"-c", screenrc.string(), MORVEX_BINARY}, options, kScreen);
        ASSERT_TRUE(session->wait_for_text("Zeile: 1")) << session->dump();
        session->send_keys("\x06");  // Ctrl+F
        ASSERT_TRUE(session->wait_for_text("Suchbegriff:")) << session->dump();
        session->send_keys("\x1b");
        EXPECT_TRUE(session->wait_for([&] { return !session->screen_contains("Suchbegriff:"); },
                                      std::chrono::seconds(2)))
            << "one Esc closes the dialog\n"
            << session->dump();
        session->send_keys("x");
        EXPECT_TRUE(session->wait_for_text("Spalte: 2")) << "the next key is typed\n" << session->dump();
        session->send_keys("\x1bOR");
        EXPECT_TRUE(session->wait_for_text("Datei vor dem Verlassen sichern?")) << session->dump();
        session->send_keys("n");
        EXPECT_TRUE(session->exit_status().has_value()) << session->dump();
    }
}

TEST(TerminalTypes, TerminalWithoutCursorAddressingIsRefusedUntouched) {
    const struct {
        const char* term;
        const char* message;
    } cases[] = {
        {"dumb", "morvex: Das Terminal \"dumb\" unterstützt keine Vollbilddarstellung."},
        {"no-such-terminal",
         "morvex: Das Terminal \"no-such-terminal\" unterstützt keine Vollbilddarstellung."},
        {"", "morvex: Der Terminaltyp (TERM) ist nicht gesetzt."},
    };
    for (const auto& c : cases) {
        TerminalOptions options;
        options.term = c.term;
        auto session = TerminalSession::start({}, options);
        EXPECT_EQ(session->exit_status(), 1) << c.term;
        EXPECT_TRUE(session->screen_contains(c.message)) << c.term << "\n" << session->dump();
        EXPECT_EQ(session->raw_output().find('\x1b'), std::string::npos)
            << c.term << ": nothing but the message was written";
    }
}

}  // namespace

namespace {

// The file name field of the file dialog stands out from the dialog on every depth: by its
// ground, or by reverse video where there are no colours.
TEST(TerminalTypes, FileDialogFieldIsDistinctFromTheDialog) {
    for (const char* term : {"linux", "screen", "xterm", "vt100"}) {
        TerminalOptions options;
        options.term = term;
        terminal_tests::EditorSession editor({}, options);
        editor->send_keys("\x0f");  // Strg+O
        ASSERT_TRUE(editor->wait_for_text("Dateiname:")) << term << "\n" << editor->dump();
        const auto label = terminal_tests::find_on_screen(editor.terminal(), "Dateiname:");
        const auto field = editor->cell(label.col, label.row + 1);
        const auto dialog = editor->cell(label.col - 1, label.row + 1);
        EXPECT_TRUE(field.bg != dialog.bg || field.reverse != dialog.reverse)
            << term << ": field and dialog share their look\n"
            << editor->dump();
    }
}

}  // namespace
