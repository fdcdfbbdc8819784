// The editor in a desktop window, end to end: a virtual X server, the built program, and keys
// typed by the X test extension.
#include <gtest/gtest.h>
#include <signal.h>

#include <cstring>

#include "tests/desktop/window_session.h"
#include "tests/support/run_tool.h"

namespace {

using test_support::read_file;
using window_tests::WindowSession;
using namespace std::chrono_literals;

#define SKIP_WITHOUT_X_TOOLS() \
    if (const auto missing = window_tests::missing_tools()) GTEST_SKIP() << *missing

TEST(WindowProgram, TypedTextIsSavedAndF3EndsWithStatusZero) {
    SKIP_WITHOUT_X_TOOLS();
    WindowSession session;
    ASSERT_FALSE(session.window().empty()) << session.problem();
    // The desktop finds the launcher entry morvex.desktop, and its icon, by the window's class.
    const auto by_class = session.run("xdotool search --onlyvisible --classname '^morvex$'");
    EXPECT_EQ(by_class ? by_class->substr(0, by_class->find('\n')) : "", session.window())
        << "its class is not morvex";
    session.type("neu ");
    session.key("ctrl+s");
    EXPECT_TRUE(window_tests::await([&] { return read_file(session.document()) == "neu alt\r\n"; }))
        << "the file holds " << read_file(session.document()).value_or("nothing");
    session.key("F3");
    EXPECT_EQ(session.exit_status(), 0);
}

// The X selections as in every X program: text selected in the window is PRIMARY, and the
// middle button pastes PRIMARY where it points.
TEST(WindowProgram, ThePrimarySelectionGoesBothWays) {
    SKIP_WITHOUT_X_TOOLS();
    if (!is_on_path("xclip")) GTEST_SKIP() << "xclip is needed (Debian: xclip)";
    WindowSession session({.document = "alte Zeile\r\n",
                           .window_manager = {},
                           .screen = "1280x800x24",
                           .resources = {},
                           .arguments = {"--scale", "1"}});
    ASSERT_FALSE(session.window().empty()) << session.problem();
    // A column of the text's first line, which is the window's fifth row, inside the control's border.
    const auto at = [&](int col) {
        return "mousemove --window " + session.window() + " " + std::to_string((col + 1) * 8 + 4) + " " +
               std::to_string(4 * 16 + 8);
    };
    session.run("xdotool " + at(0) + " mousedown 1 " + at(4) + " mouseup 1");
    EXPECT_TRUE(window_tests::await([&] { return session.run("xclip -o -selection primary") == "alte"; }))
        << session.run("xclip -o -selection primary").value_or("no PRIMARY");
    // xclip stays to serve the selection: not with the output the test reads.
    session.run("sh -c \"printf 'neue ' | xclip -i -selection primary >/dev/null\"");
    session.run("xdotool " + at(5) + " click 2");
    session.key("ctrl+s");
    EXPECT_TRUE(window_tests::await([&] { return read_file(session.document()) == "alte neue Zeile\r\n"; }))
        << "the file holds " << read_file(session.document()).value_or("nothing");
}

// Every way the program is ended from outside with unsaved text, as in the terminal: the text is
// kept in the recovery file; interrupts, hang-ups and a lost desktop end the program, a shutdown
// keeps the text at once and still asks.
struct Ending {
    const char* name;
    std::function<void(WindowSession&)> act;
    bool asks;
    friend void PrintTo(const Ending& ending, std::ostream* os) { *os << ending.name; }
};

class WindowEndings : public testing::TestWithParam<Ending> {};

TEST_P(WindowEndings, KeepTheUnsavedText) {
    SKIP_WITHOUT_X_TOOLS();
    WindowSession session;
    ASSERT_FALSE(session.window().empty()) << session.problem();
    session.type("neu ");
    GetParam().act(session);
    EXPECT_TRUE(window_tests::await([&] { return read_file(session.recovery()) == "neu alt\r\n"; }))
        << "the recovery file holds " << read_file(session.recovery()).value_or("nothing");
    EXPECT_EQ(read_file(session.document()), "alt\r\n");
    if (GetParam().asks) {
        EXPECT_EQ(session.exit_status(1s), std::nullopt) << "it ended without asking";
    } else {
        EXPECT_EQ(session.exit_status(), 0) << "ended by the signal instead of by itself";
    }
}

const auto signal_to = [](int sig) { return [sig](WindowSession& session) { ::kill(session.pid(), sig); }; };

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowEndings,
    testing::Values(
        Ending{"Hangup", signal_to(SIGHUP), false}, Ending{"Interrupt", signal_to(SIGINT), false},
        Ending{"Quit", signal_to(SIGQUIT), false}, Ending{"Terminate", signal_to(SIGTERM), true},
        Ending{"ServerEnded", [](WindowSession& session) { session.stop_server(); }, false},
        Ending{"ConnectionKilled",
               [](WindowSession& session) { session.run("xdotool windowkill " + session.window()); }, false},
        Ending{"WindowDestroyed",
               [](WindowSession& session) { session.run("xdotool windowclose " + session.window()); },
               false}),
    [](const testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

}  // namespace
