// The editor in a desktop window, end to end: a virtual X server, the built program, and keys
// typed by the X test extension.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "tests/support/run_tool.h"
#include "tests/support/temp_files.h"
#include "tests/support/virtual_x_server.h"

namespace {

using namespace std::chrono_literals;

bool await(const std::function<bool()>& done, std::chrono::milliseconds deadline = 15s) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (std::chrono::steady_clock::now() < end) {
        if (done()) return true;
        std::this_thread::sleep_for(20ms);
    }
    return done();
}

// A virtual X server for the test, and X clients run on it.
class VirtualDesktop {
public:
    const std::string& display() const { return server_.display(); }
    // Runs an X client command on this desktop; its standard output, or nothing when it failed.
    std::optional<std::string> run(const std::string& command) const {
        FILE* out = ::popen(("DISPLAY=" + display() + " " + command + " 2>/dev/null").c_str(), "r");
        if (!out) return std::nullopt;
        std::string text;
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, out)) text += buffer;
        return ::pclose(out) == 0 ? std::optional(text) : std::nullopt;
    }

private:
    test_support::VirtualXServer server_;
};

TEST(WindowProgram, TypedTextIsSavedAndF3EndsWithStatusZero) {
    if (!is_on_path("Xvfb") || !is_on_path("xdotool"))
        GTEST_SKIP() << "Xvfb and xdotool are needed (Debian: xvfb xdotool)";
    VirtualDesktop desktop;
    ASSERT_FALSE(desktop.display().empty()) << "the virtual X server did not start";
    test_support::TempDir dir;
    dir.write("f.txt", "alt\r\n");

    const pid_t editor = ::fork();
    if (editor == 0) {
        ::setenv("DISPLAY", desktop.display().c_str(), 1);
        ::unsetenv("WAYLAND_DISPLAY");
        // The desktop's own libraries keep a few allocations to the end; they are not ours.
        ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        if (::chdir(dir.path().c_str()) != 0) ::_exit(126);
        ::execl(MORVEX_BINARY, MORVEX_BINARY, "--window", "f.txt", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    std::string window;
    EXPECT_TRUE(await([&] {
        auto found = desktop.run("xdotool search --onlyvisible --name '^MORVEX -- f.txt$'");
        if (found) window = found->substr(0, found->find('\n'));
        return found.has_value();
    })) << "no window named \"MORVEX -- f.txt\" appeared";
    // The desktop finds the launcher entry morvex.desktop, and its icon, by the window's class.
    const auto by_class = desktop.run("xdotool search --onlyvisible --classname '^morvex$'");
    EXPECT_EQ(by_class ? by_class->substr(0, by_class->find('\n')) : "", window) << "its class is not morvex";
    // Keys go to the window that has the keyboard: wait until it is the editor's.
    EXPECT_TRUE(await([&] {
        desktop.run("xdotool windowfocus " + window);
        const auto focus = desktop.run("xdotool getwindowfocus");
        return focus && focus->substr(0, focus->find('\n')) == window;
    })) << "the window did not get the keyboard";
    desktop.run("xdotool type --delay 10 'neu '");
    desktop.run("xdotool key ctrl+s");
    EXPECT_TRUE(await([&] { return test_support::read_file(dir / "f.txt") == "neu alt\r\n"; }))
        << "the file holds " << test_support::read_file(dir / "f.txt").value_or("nothing");
    desktop.run("xdotool key F3");
    int status = -1;
    EXPECT_TRUE(await([&] { return ::waitpid(editor, &status, WNOHANG) == editor; })) << "F3 did not end it";
    if (status == -1) {
        ::kill(editor, SIGKILL);
        ::waitpid(editor, &status, 0);
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

}  // namespace
