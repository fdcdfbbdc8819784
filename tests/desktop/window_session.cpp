// Starting the editor's window on a virtual X server and acting on it with X clients.
#include "tests/desktop/window_session.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "tests/support/run_tool.h"

namespace window_tests {

// Starts a virtual X server, an optional window manager and the editor as child processes, then
// acts on them through shell commands. The constructor keeps a fixed order: X resources, window
// manager, editor, keyboard focus. It polls with await for what it started, and a failure leaves
// window_ empty with the reason in problem_. Typing, keys and geometry go through run, which puts
// the display name of server_ in front of the command. exit_status collects the editor and keeps
// the result in status_, so that the destructor does not wait for the same process twice.
bool await(const std::function<bool()>& done, std::chrono::milliseconds deadline) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (std::chrono::steady_clock::now() < end) {
        if (done()) return true;
        std::this_thread::sleep_for(20ms);
    }
    // One last look after the deadline: it counts a condition that came true during the final
    // sleep, and lets a deadline of 0 ms still ask once.
    return done();
}

std::optional<std::string> missing_tools() {
    if (!is_on_path("Xvfb") || !is_on_path("xdotool"))
        return "Xvfb and xdotool are needed (Debian: xvfb xdotool)";
    return std::nullopt;
}

namespace {

std::string first_line(const std::string& text) {
    // Without a line break find gives npos, and substr then returns the whole text.
    return text.substr(0, text.find('\n'));
}

// Runs a program on the display in a child of its own; its process id. A quiet one's complaints
// (a window manager's about its menus) are not the test's.
pid_t spawn(const std::string& display, const std::filesystem::path& folder,
            const std::vector<std::string>& argv, bool quiet = false) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (quiet) {
            const int nowhere = ::open("/dev/null", O_WRONLY);
            ::dup2(nowhere, STDOUT_FILENO);
            ::dup2(nowhere, STDERR_FILENO);
        }
        ::setenv("DISPLAY", display.c_str(), 1);
        ::unsetenv("WAYLAND_DISPLAY");
        // The desktop's own libraries keep a few allocations to the end; they are not ours.
        ::setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        // _exit, not exit, so that the child neither runs the test process's exit handlers nor
        // flushes its copied output buffers a second time.
        if (::chdir(folder.c_str()) != 0) ::_exit(126);
        std::vector<char*> args;
        for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
        args.push_back(nullptr);
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    // This is -1 when fork failed. Callers check for a positive id before kill, because kill(-1)
    // would signal every process it may reach.
    return pid;
}

}  // namespace

WindowSession::WindowSession(const Options& options) : server_(options.screen) {
    if (server_.display().empty()) {
        problem_ = "the virtual X server did not start";
        return;
    }
    dir_.write("f.txt", options.document);
    if (!options.resources.empty()) {
        dir_.write("resources", options.resources + "\n");
        run("xrdb -merge " + quoted(dir_ / "resources"));
    }
    if (!options.window_manager.empty()) {
        window_manager_ = spawn(server_.display(), dir_.path(), {options.window_manager}, true);
        // It has taken the screen once it owns the selection of screen 0's window manager.
        await([&] {
            // A window manager that follows EWMH sets this property on the root window. A failed
            // xprop becomes an empty string and so counts as "not yet".
            return run("xprop -root _NET_SUPPORTING_WM_CHECK").value_or("").find("window id") !=
                   std::string::npos;
        });
    }
    dir_.write("g.txt", "");
    std::vector<std::string> argv{MORVEX_BINARY, "--window"};
    argv.insert(argv.end(), options.arguments.begin(), options.arguments.end());
    argv.push_back("f.txt");
    editor_ = spawn(server_.display(), dir_.path(), argv);
    await([&] {
        // xdotool search fails while nothing matches, so run returns nothing and the polling goes
        // on.
        const auto found = run("xdotool search --onlyvisible --name '^MORVEX -- f.txt$'");
        if (found) window_ = first_line(*found);
        return found.has_value();
    });
    if (window_.empty()) {
        problem_ = "no window named \"MORVEX -- f.txt\" appeared";
        return;
    }
    // Keys go to the window that has the keyboard: wait until it is the editor's.
    const bool focused = await([&] {
        // The request is repeated on each round, not just the check, so a focus taken by another
        // window meanwhile is asked for again.
        run("xdotool windowfocus " + window_);
        const auto focus = run("xdotool getwindowfocus");
        return focus && first_line(*focus) == window_;
    });
    if (!focused) {
        problem_ = "the window " + window_ + " did not get the keyboard";
        // Keeps the rule that window() is empty whenever problem() has a text.
        window_.clear();
    }
}

// Meant for one call per session: second_editor_ holds a single process id, and the destructor
// ends only that one.
std::string WindowSession::open_second_window() {
    second_editor_ = spawn(server_.display(), dir_.path(), {MORVEX_BINARY, "--window", "g.txt"});
    std::string window;
    await([&] {
        const auto found = run("xdotool search --onlyvisible --name '^MORVEX -- g.txt$'");
        if (found) window = first_line(*found);
        return found.has_value();
    });
    return window;
}

WindowSession::~WindowSession() {
    // With 0 ms an editor that is still running is killed at once; one that never started has
    // editor_ at -1 and is skipped.
    if (!status_) exit_status(0ms);
    if (second_editor_ > 0) {
        ::kill(second_editor_, SIGKILL);
        ::waitpid(second_editor_, nullptr, 0);
    }
    if (window_manager_ > 0) {
        ::kill(window_manager_, SIGKILL);
        ::waitpid(window_manager_, nullptr, 0);
    }
}

// The command is read by the shell, so callers quote what needs it. In a pipeline the DISPLAY
// prefix would reach only the first program.
std::optional<std::string> WindowSession::run(const std::string& command) const {
    FILE* out = ::popen(("DISPLAY=" + server_.display() + " " + command + " 2>/dev/null").c_str(), "r");
    if (!out) return std::nullopt;
    std::string text;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, out)) text += buffer;
    return ::pclose(out) == 0 ? std::optional(text) : std::nullopt;
}

std::optional<std::array<int, 4>> WindowSession::geometry(const std::string& window) const {
    const auto shell = run("xdotool getwindowgeometry --shell " + (window.empty() ? window_ : window));
    if (!shell) return std::nullopt;
    std::array<int, 4> values{-1, -1, -1, -1};
    std::istringstream lines(*shell);
    for (std::string line; std::getline(lines, line);) {
        const auto equals = line.find('=');
        if (equals == std::string::npos) continue;
        const std::string name = line.substr(0, equals);
        // For "WIDTH=800" equals is 5, and atoi reads "800" from index 6. A name that never
        // appears leaves its value at -1.
        const int value = std::atoi(line.c_str() + equals + 1);
        if (name == "X") values[0] = value;
        if (name == "Y") values[1] = value;
        if (name == "WIDTH") values[2] = value;
        if (name == "HEIGHT") values[3] = value;
    }
    return values;
}

void WindowSession::type(const std::string& text) const {
    run("xdotool type --delay 10 " + ::quoted(text));
}

void WindowSession::key(const std::string& keys) const {
    // Left unquoted, so several keys separated by spaces reach xdotool as separate arguments.
    run("xdotool key " + keys);
}

std::optional<int> WindowSession::exit_status(std::chrono::milliseconds deadline) {
    if (status_ || editor_ <= 0) return status_;
    int status = 0;
    if (await([&] { return ::waitpid(editor_, &status, WNOHANG) == editor_; }, deadline)) {
        // A death by signal is reported the way shells do it: signal 11 gives 139.
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return status_;
    }
    ::kill(editor_, SIGKILL);
    ::waitpid(editor_, nullptr, 0);
    // The call that timed out returns nothing, but later calls return this 137.
    status_ = 128 + SIGKILL;
    return std::nullopt;
}

}  // namespace window_tests
