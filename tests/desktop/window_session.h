// The editor's desktop window, end to end: a virtual X server (with a window manager when asked),
// the built program on a document, and X clients (xdotool, xclip) that act on it as a user does.
#pragma once

#include <sys/types.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/temp_files.h"
#include "tests/support/virtual_x_server.h"

namespace window_tests {

using namespace std::chrono_literals;

// Whether `done` held within the deadline, asked every 20 ms.
bool await(const std::function<bool()>& done, std::chrono::milliseconds deadline = 15s);

// Why the tests cannot run here (Xvfb or xdotool missing), or nothing.
std::optional<std::string> missing_tools();

class WindowSession {
public:
    struct Options {
        std::string document = "alt\r\n";  // f.txt's bytes
        std::string window_manager;        // a program to start first, such as "openbox"
        std::string screen = "1280x800x24";
        std::string resources;  // X resources loaded before the editor starts, such as "Xft.dpi: 192"
        std::vector<std::string> arguments;  // before the document's name
    };
    explicit WindowSession(const Options& options);
    WindowSession() : WindowSession(Options{}) {}
    ~WindowSession();

    // Runs an X client command on this desktop; its standard output, or nothing when it failed.
    std::optional<std::string> run(const std::string& command) const;
    // The editor's window once it is shown, and with the keyboard; empty when it never was.
    const std::string& window() const { return window_; }
    // Why there is no window, when there is none.
    const std::string& problem() const { return problem_; }
    // A window's geometry as xdotool tells it: x, y, width, height; the editor's by default.
    std::optional<std::array<int, 4>> geometry(const std::string& window = {}) const;
    // Starts a second editor on g.txt; its window once shown, else empty.
    std::string open_second_window();
    void type(const std::string& text) const;
    void key(const std::string& keys) const;

    std::filesystem::path document() const { return dir_ / "f.txt"; }
    std::filesystem::path recovery() const { return dir_ / "f.txt.save"; }
    pid_t pid() const { return editor_; }
    // The editor's exit status once it ended within the deadline, else nothing (it is then killed).
    std::optional<int> exit_status(std::chrono::milliseconds deadline = 15s);
    void stop_server() { server_.stop(); }

private:
    test_support::VirtualXServer server_;
    test_support::TempDir dir_;
    pid_t window_manager_ = -1;
    pid_t editor_ = -1;
    pid_t second_editor_ = -1;
    std::optional<int> status_;
    std::string window_;
    std::string problem_;
};

}  // namespace window_tests
