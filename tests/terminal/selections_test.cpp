// Copy and Cut set the desktop's clipboard and its primary selection (which a terminal's own
// paste key inserts); Paste reads the clipboard.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/temp_files.h"
#include "tests/terminal/editor_screen.h"
#include "tests/terminal/editor_session.h"
#include "tests/terminal/terminal_keys.h"

namespace {

namespace keys = terminal_tests::keys;

// A stand-in xclip that logs each call's arguments and input, and pastes "Ablage".
struct FakeXclip {
    // The script finds its log through its own path, so the log lands beside it in the temporary
    // folder. A call with -out logs its arguments and prints "Ablage"; the other calls log their
    // arguments, a colon and what they read from standard input.
    FakeXclip() {
        const auto path = tools.write("xclip",
                                      "#!/bin/sh\n"
                                      "d=$(dirname \"$0\")\n"
                                      "case \"$*\" in\n"
                                      "  *-out*) echo \"$@\" >> \"$d/log\"; printf Ablage ;;\n"
                                      "  *) echo \"$@: $(cat)\" >> \"$d/log\" ;;\n"
                                      "esac\n");
        // The shell script can be started by name only if it is executable.
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    }
    test_support::TerminalOptions options() const {
        test_support::TerminalOptions options;
        options.environment = {"DISPLAY=:0", "PATH=" + tools.path().string() + ":/usr/bin:/bin"};
        return options;
    }
    // Empty as long as no call has written the log, so it can be polled from the start.
    std::string log() const { return test_support::read_file(tools / "log").value_or(""); }
    test_support::TempDir tools;
};

TEST(Selections, CopySetsClipboardAndPrimaryAndPasteReadsTheClipboard) {
    FakeXclip xclip;
    terminal_tests::EditorSession editor({}, xclip.options());
    editor->send_keys("eins");
    ASSERT_TRUE(terminal_tests::status_shows(editor.terminal(), 1, 5, true));
    editor->send_keys(keys::kHome);
    // Three steps from the start of the line select "ein" out of "eins".
    for (int i = 0; i < 3; ++i) editor->send_keys(keys::kShiftRight);
    editor->send_keys(keys::kCtrlIns);
    EXPECT_TRUE(editor->wait_for([&] {
        return xclip.log().find("-selection clipboard -in: ein\n-selection primary -in: ein\n") !=
               std::string::npos;
    })) << xclip.log();
    EXPECT_TRUE(editor->wait_for([&] { return !editor->osc(52).empty(); }));
    // c and p name the two selections, and ZWlu is "ein" in Base64.
    EXPECT_EQ(editor->osc(52).back(), "cp;ZWlu") << "OSC 52 for the clipboard and the primary selection";
    // The cursor stands before the s after selecting; End puts the paste behind the whole word.
    editor->send_keys(keys::kEnd);
    editor->send_keys(keys::kShiftIns);
    EXPECT_TRUE(terminal_tests::text_row_shows(editor.terminal(), 0, "einsAblage"));
    // No wait is needed: the script logs the call before it prints the text already seen on
    // screen.
    EXPECT_NE(xclip.log().find("-selection clipboard -out"), std::string::npos) << xclip.log();
    EXPECT_EQ(xclip.log().find("primary -out"), std::string::npos) << xclip.log();
}

}  // namespace
