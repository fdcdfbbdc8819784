// The installed editor, started from another folder, finds its help library where it was
// installed, in a moved prefix, and in the folders HELP names; without one it says so at start.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/installation.h"
#include "tests/support/process_state.h"
#include "tests/terminal/editor_screen.h"
#include "tests/terminal/editor_session.h"
#include "tests/terminal/terminal_keys.h"

namespace {

using namespace terminal_tests;
using test_support::Installation;

constexpr const char* kHelpTitle = "Morvex Hilfe";
constexpr const char* kNoHelp = "Hilfe wegen Fehler beendet";

// Moves the library out of the prefix into a folder of the scratch space; returns that folder.
std::filesystem::path move_library_out(const Installation& installation, const std::string& folder) {
    const std::filesystem::path target = installation.scratch() / folder;
    std::filesystem::create_directories(target);
    std::filesystem::rename(installation.help_library(), target / "MORVEX.HLP");
    return target;
}

TEST(InstalledHelp, F1ShowsTheHelpWhereverTheLibraryWasInstalled) {
    const struct {
        const char* name;
        std::function<std::string(Installation&)> prepare;  // gives the value of HELP
    } cases[] = {
        {"as installed", [](Installation&) { return std::string(); }},
        {"in a moved prefix",
         [](Installation& installation) {
             installation.move("moved prefix");
             return std::string();
         }},
        {"in a folder of HELP",
         [](Installation& installation) {
             const auto folder = move_library_out(installation, "my help");
             return (installation.scratch() / "nowhere").string() + ":" + folder.string();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Installation installation;
        const std::string help = c.prepare(installation);
        const test_support::ScopedVariable help_folders("HELP", help);
        EditorSession editor({}, {}, installation.editor().string());
        ASSERT_GE(menu_bar_row(editor.terminal()), 0) << "an error box instead of the editor?";
        editor->send_keys(keys::kF1);
        EXPECT_TRUE(editor->wait_for_text(kHelpTitle)) << editor->dump();
        EXPECT_FALSE(editor->screen_contains(kNoHelp)) << editor->dump();
    }
}

TEST(InstalledHelp, WithoutTheLibraryTheStartSaysHelpEnded) {
    Installation installation;
    move_library_out(installation, "elsewhere");
    const test_support::ScopedVariable help_folders("HELP", (installation.scratch() / "nowhere").string());
    test_support::TerminalOptions options;
    options.working_directory = installation.scratch().path().string();
    auto terminal = test_support::TerminalSession::start({}, options, installation.editor().string());
    EXPECT_TRUE(terminal->wait_for_text(kNoHelp)) << terminal->dump();
}

}  // namespace
