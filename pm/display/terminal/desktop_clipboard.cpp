// Running the desktop clipboard tools: a child with pipes, bounded in time and size.
#include "pm/display/terminal/desktop_clipboard.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <vector>

#include "pm/display/desktop_session.h"

extern char** environ;

namespace pm::terminal {
namespace {

constexpr std::size_t kPasteLimit = std::size_t{1} << 20;

using Clock = std::chrono::steady_clock;

std::string find_on_path(std::string_view name) {
    const char* path = std::getenv("PATH");
    if (path == nullptr) return {};
    std::string_view dirs = path;
    while (!dirs.empty()) {
        const std::size_t colon = dirs.find(':');
        const std::string_view dir = dirs.substr(0, colon);
        dirs = colon == std::string_view::npos ? std::string_view{} : dirs.substr(colon + 1);
        if (dir.empty() || dir[0] != '/') continue;  // only absolute directories
        std::string candidate = std::string(dir) + "/" + std::string(name);
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

// Whole milliseconds rounded up, so that a wait never ends before the deadline.
int remaining_ms(Clock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// A file descriptor closed when it goes.
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() { reset(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    void reset() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

// While it lives, writing to a pipe whose reader is gone fails with EPIPE instead of ending
// the program with SIGPIPE; a SIGPIPE raised meanwhile is taken back before it goes.
class SigpipeBlocked {
public:
    SigpipeBlocked() {
        sigemptyset(&pipe_);
        sigaddset(&pipe_, SIGPIPE);
        ::pthread_sigmask(SIG_BLOCK, &pipe_, &previous_);
    }
    ~SigpipeBlocked() {
        const timespec no_wait{};
        while (::sigtimedwait(&pipe_, nullptr, &no_wait) > 0) {
        }
        ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    }
    SigpipeBlocked(const SigpipeBlocked&) = delete;
    SigpipeBlocked& operator=(const SigpipeBlocked&) = delete;

private:
    sigset_t pipe_{};
    sigset_t previous_{};
};

struct ToolResult {
    bool ok = false;
    std::string output;
};

// Starts the tool in a session of its own, which can never reach the program's terminal, with
// `input` as its standard input and `output` as its standard output (nowhere when it is -1);
// standard error goes nowhere.
std::optional<pid_t> spawn_tool(const std::string& tool, std::vector<std::string>& args, int input,
                                int output) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
    if (output >= 0) {
        posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    } else {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    }
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(tool.c_str()));
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, tool.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (spawned != 0) return std::nullopt;
    return pid;
}

// Writes the input into the pipe until all is written or the tool stops reading; true when the
// deadline came first.
bool write_input(int fd, std::string_view input, Clock::time_point deadline) {
    const SigpipeBlocked no_sigpipe;
    while (!input.empty()) {
        pollfd pfd{fd, POLLOUT, 0};
        if (::poll(&pfd, 1, remaining_ms(deadline)) <= 0) {
            if (remaining_ms(deadline) == 0) return true;
            if (errno == EINTR) continue;
            return false;
        }
        const ssize_t n = ::write(fd, input.data(), input.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        input.remove_prefix(static_cast<std::size_t>(n));
    }
    return false;
}

// Reads the pipe to its end, keeping up to the paste limit; true when the deadline came first.
bool read_output(int fd, Clock::time_point deadline, std::string& output) {
    std::array<char, 4096> chunk{};
    for (;;) {
        pollfd pfd{fd, POLLIN, 0};
        const int ready = ::poll(&pfd, 1, remaining_ms(deadline));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return true;
        const ssize_t n = ::read(fd, chunk.data(), chunk.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        if (output.size() < kPasteLimit) output.append(chunk.data(), static_cast<std::size_t>(n));
    }
}

// The tool's wait status once it has ended; a tool still running at the deadline, or when the
// deadline came already, is killed and gives none.
std::optional<int> wait_for_tool(pid_t pid, Clock::time_point deadline, bool timed_out) {
    int status = 0;
    for (;;) {
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) return status;
        if (done < 0 && errno != EINTR) return std::nullopt;
        if (timed_out || remaining_ms(deadline) == 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return std::nullopt;
        }
        ::poll(nullptr, 0, 5);  // the tool is finishing: look again shortly
    }
}

// Runs the tool with the arguments, gives it `input` on standard input (or an empty one) and
// collects its standard output when asked; standard error goes nowhere. A tool still running
// at the time limit is killed and has failed.
ToolResult run_tool(const std::string& tool, std::vector<std::string> args, std::string_view input,
                    bool capture, std::chrono::milliseconds time_limit) {
    std::array<int, 2> in_pipe{};
    std::array<int, 2> out_pipe{};
    if (::pipe2(in_pipe.data(), O_CLOEXEC) != 0) return {};
    Fd in_read(in_pipe[0]), in_write(in_pipe[1]);
    if (::pipe2(out_pipe.data(), O_CLOEXEC) != 0) return {};
    Fd out_read(out_pipe[0]), out_write(out_pipe[1]);
    const std::optional<pid_t> pid = spawn_tool(tool, args, in_read.get(), capture ? out_write.get() : -1);
    in_read.reset();
    out_write.reset();
    if (!pid) return {};

    const auto deadline = Clock::now() + time_limit;
    bool timed_out = write_input(in_write.get(), input, deadline);
    in_write.reset();
    ToolResult result;
    if (capture && !timed_out) timed_out = read_output(out_read.get(), deadline, result.output);
    out_read.reset();
    const std::optional<int> status = wait_for_tool(*pid, deadline, timed_out);
    if (!status) return {};
    result.ok = !timed_out && WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
    return result;
}

}  // namespace

DesktopClipboard::DesktopClipboard(std::chrono::milliseconds time_limit) : time_limit_(time_limit) {
    const display::DesktopSession session = display::named_desktop_session();
    if (session.wayland) {
        copy_tool_ = find_on_path("wl-copy");
        paste_tool_ = find_on_path("wl-paste");
        wayland_ = !copy_tool_.empty();
    }
    if (copy_tool_.empty() && session.x11) {
        copy_tool_ = paste_tool_ = find_on_path("xclip");
    }
    if (copy_tool_.empty()) paste_tool_.clear();
}

bool DesktopClipboard::copy(std::string_view utf8) const {
    if (copy_tool_.empty()) return false;
    // The clipboard, and the primary selection that a terminal's own paste key inserts.
    bool copied = true;
    for (const bool primary : {false, true}) {
        std::vector<std::string> args;
        if (wayland_) {
            args = {"--type", "text/plain;charset=utf-8"};
            if (primary) args.insert(args.begin(), "--primary");
        } else {
            args = {"-selection", primary ? "primary" : "clipboard", "-in"};
        }
        copied = run_tool(copy_tool_, std::move(args), utf8, false, time_limit_).ok && copied;
    }
    return copied;
}

std::optional<std::string> DesktopClipboard::paste() const {
    if (paste_tool_.empty()) return std::nullopt;
    std::vector<std::string> args;
    if (wayland_) {
        args = {"--no-newline", "--type", "text/plain"};
    } else {
        args = {"-selection", "clipboard", "-out"};
    }
    ToolResult result = run_tool(paste_tool_, std::move(args), {}, true, time_limit_);
    if (!result.ok) return std::nullopt;
    return std::move(result.output);
}

}  // namespace pm::terminal
