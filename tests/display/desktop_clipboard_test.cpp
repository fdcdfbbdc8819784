// The desktop clipboard tools: which one is used, its fixed arguments, its input and output,
// and a tool that fails or hangs.
#include "pm/display/terminal/desktop_clipboard.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "tests/support/process_state.h"
#include "tests/support/temp_files.h"

namespace {

using pm::terminal::DesktopClipboard;
using test_support::TempDir;

// A directory of stand-in tools that record their arguments (a line per call) and input
// beside themselves.
struct FakeTools {
    // The directory comes first in PATH, so a tool written here is found before an installed one;
    // the system directories stay because the scripts call dirname, cat and sleep. With both
    // display variables unset, each test chooses its desktop by setting them before it creates the
    // clipboard.
    FakeTools() {
        ::setenv("PATH", (dir.path().string() + ":/usr/bin:/bin").c_str(), 1);
        ::unsetenv("DISPLAY");
        ::unsetenv("WAYLAND_DISPLAY");
    }
    // Writes a shell script that notes its arguments and then runs the body, which can use $d for
    // the tool's own directory. Echo joins the arguments with spaces, so the record does not show
    // where one ends and the next begins.
    void add(const std::string& name, const std::string& body) {
        const auto path = dir.write(
            name, "#!/bin/sh\nd=$(dirname \"$0\")\necho \"$@\" >> \"$d/" + name + ".args\"\n" + body + "\n");
        // The script needs the execute permission to be started as a program.
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    }
    // A tool that was not run has no record, which reads as "(none)".
    std::string recorded(const std::string& file) const {
        return test_support::read_file(dir / file).value_or("(none)");
    }
    // Members are constructed before the constructor's body runs, so this one exists before the
    // variables are changed.
    test_support::SavedEnvironment environment{"PATH", "DISPLAY", "WAYLAND_DISPLAY"};
    TempDir dir;
};

// The extra echo ends each input with a line feed, so two copies of "eins" read as two lines.
constexpr const char* kRecordsInput = "cat >> \"$d/copied\"; echo >> \"$d/copied\"";
// The shell's printf decodes the octal pairs: 303 274 is C3 BC, the u umlaut, and 303 237 is C3
// 9F, the sharp s.
constexpr const char* kPrintsText = "printf 'Gr\\303\\274\\303\\237e\\r\\nzwei'";

// xclip can be found here, but neither display variable is set, so finding a tool must not be
// enough.
TEST(DesktopClipboard, NoDesktopNoTool) {
    FakeTools tools;
    tools.add("xclip", kPrintsText);
    DesktopClipboard clipboard;
    EXPECT_FALSE(clipboard.available());
    EXPECT_FALSE(clipboard.copy("x"));
    EXPECT_EQ(clipboard.paste(), std::nullopt);
}

TEST(DesktopClipboard, XclipWithFixedArguments) {
    FakeTools tools;
    ::setenv("DISPLAY", ":0", 1);
    // One script plays both directions: it prints when its arguments contain -out and records its
    // input otherwise.
    tools.add("xclip",
              std::string("case \"$*\" in *-out*) ") + kPrintsText + " ;; *) " + kRecordsInput + " ;; esac");
    DesktopClipboard clipboard;
    ASSERT_TRUE(clipboard.available());
    // The text looks like shell commands and must arrive unchanged as input of the tool, with
    // $HOME not expanded.
    EXPECT_TRUE(
        clipboard.copy("Gr\xc3\xbc\xc3\x9f"
                       "e; rm -rf $HOME"));
    EXPECT_EQ(tools.recorded("copied"),
              "Gr\xc3\xbc\xc3\x9f"
              "e; rm -rf $HOME\n"
              "Gr\xc3\xbc\xc3\x9f"
              "e; rm -rf $HOME\n");
    EXPECT_EQ(tools.recorded("xclip.args"), "-selection clipboard -in\n-selection primary -in\n")
        << "copied to the clipboard and the primary selection";
    EXPECT_EQ(clipboard.paste(),
              "Gr\xc3\xbc\xc3\x9f"
              "e\r\nzwei");
    EXPECT_EQ(tools.recorded("xclip.args"),
              "-selection clipboard -in\n-selection primary -in\n-selection clipboard -out\n")
        << "pasted from the clipboard";
}

TEST(DesktopClipboard, WaylandToolsComeFirst) {
    FakeTools tools;
    ::setenv("DISPLAY", ":0", 1);
    ::setenv("WAYLAND_DISPLAY", "wayland-0", 1);
    // This xclip fails, so a copy that succeeds can only have come from the Wayland tool.
    tools.add("xclip", "exit 1");
    tools.add("wl-copy", kRecordsInput);
    tools.add("wl-paste", kPrintsText);
    DesktopClipboard clipboard;
    EXPECT_TRUE(clipboard.copy("eins"));
    EXPECT_EQ(tools.recorded("copied"), "eins\neins\n");
    EXPECT_EQ(tools.recorded("wl-copy.args"),
              "--type text/plain;charset=utf-8\n--primary --type text/plain;charset=utf-8\n");
    EXPECT_EQ(clipboard.paste(),
              "Gr\xc3\xbc\xc3\x9f"
              "e\r\nzwei");
    // wl-paste adds a line feed to text unless it is given --no-newline.
    EXPECT_EQ(tools.recorded("wl-paste.args"), "--no-newline --type text/plain\n");
}

TEST(DesktopClipboard, FailingToolGivesNothing) {
    FakeTools tools;
    ::setenv("DISPLAY", ":0", 1);
    // The tool prints before it fails, so paste must go by the exit status and not hand out the
    // partial output.
    tools.add("xclip", "echo partial; exit 1");
    DesktopClipboard clipboard;
    EXPECT_FALSE(clipboard.copy("x"));
    EXPECT_EQ(clipboard.paste(), std::nullopt);
}

// Whether SIGPIPE is blocked, waiting, and left to its default action (ending the program).
struct SigpipeState {
    bool blocked = false;
    bool pending = false;
    bool default_action = false;
    bool operator==(const SigpipeState&) const = default;
};

// With a null new value, pthread_sigmask and sigaction only report the current state, so taking it
// changes nothing. The mask is that of the calling thread.
SigpipeState sigpipe_state() {
    sigset_t mask, pending;
    ::pthread_sigmask(SIG_SETMASK, nullptr, &mask);
    ::sigpending(&pending);
    struct sigaction action {};
    ::sigaction(SIGPIPE, nullptr, &action);
    return {sigismember(&mask, SIGPIPE) == 1, sigismember(&pending, SIGPIPE) == 1,
            action.sa_handler == SIG_DFL};
}

TEST(DesktopClipboard, ToolThatReadsNothingDoesNotEndTheProgram) {
    FakeTools tools;
    ::setenv("DISPLAY", ":0", 1);
    tools.add("xclip", "exit 0");
    DesktopClipboard clipboard;
    // An ignored SIGPIPE is inherited from the process that started the tests, so the default
    // action is set explicitly; with the signal ignored, the test could not show that the program
    // survives it.
    struct sigaction ends_the_program {};
    ends_the_program.sa_handler = SIG_DFL;
    struct sigaction saved {};
    ::sigaction(SIGPIPE, &ends_the_program, &saved);
    const SigpipeState before = sigpipe_state();
    EXPECT_EQ(before, (SigpipeState{false, false, true}));
    // More than a pipe holds: the write fails with SIGPIPE raised, which must not reach the
    // program and must not stay behind, while SIGPIPE keeps its ordinary action.
    clipboard.copy(std::string(std::size_t{1} << 20, 'x'));
    // The result of the copy is left open; what counts is that the program still runs and that
    // mask, pending signals and action are as before.
    EXPECT_EQ(sigpipe_state(), before);
    ::sigaction(SIGPIPE, &saved, nullptr);
}

TEST(DesktopClipboard, HangingToolIsStoppedWithinItsTime) {
    FakeTools tools;
    ::setenv("DISPLAY", ":0", 1);
    // exec replaces the shell by sleep, so stopping the tool's process stops the sleep itself and
    // leaves no child that holds the output open.
    tools.add("xclip", "exec sleep 30");
    const auto limit = std::chrono::milliseconds(50);
    DesktopClipboard clipboard(limit);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(clipboard.paste(), std::nullopt);
    const auto took = std::chrono::steady_clock::now() - start;
    // The lower bound shows that paste waited for the tool. The upper one lies far below the 30
    // seconds of the sleep, so it shows that the tool was stopped and had not run out, and still
    // leaves room for a slow machine.
    EXPECT_GE(took, limit);
    EXPECT_LT(took, std::chrono::seconds(5));
}

}  // namespace
