// Starting a program on a pseudo-terminal, reading its output with deadlines, ending it.
#include "bench/terminal/pty_child.h"

#include <poll.h>
#include <pty.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>

// Runs a program on a pseudo-terminal whose master end this process holds. The constructor forks
// and starts it; send types into the terminal, read_some takes out one read's bytes, and wait_exit
// drains the rest until the program ends. Once wait_exit or kill_and_reap has collected the
// process, reaped_ keeps its id from being signalled again, since the kernel may give it to
// another.
extern char** environ;

namespace bench {
namespace {

// Milliseconds until the deadline, rounded up so that a wait never ends early; 0 when past.
int ms_until(Clock::time_point deadline) {
    const auto left = deadline - Clock::now();
    if (left <= Clock::duration::zero()) return 0;
    // With 0.2 ms left this gives 1; cut down to 0 it would make poll return at once and the
    // callers spin until the deadline.
    return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count());
}

// The caller's environment with the terminal type the programs are measured on, without what
// names the caller's own terminal (its xterm, its multiplexer).
std::vector<std::string> child_environment(const std::string& term) {
    std::vector<std::string> env;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view name(*entry);
        // The = is part of each prefix, so TERMINFO= is kept while TERM= goes.
        constexpr std::string_view kLeftOut[] = {
            "TERM=", "LINES=", "COLUMNS=", "XTERM_VERSION=", "TMUX=", "STY="};
        if (std::any_of(std::begin(kLeftOut), std::end(kLeftOut),
                        [&](auto left) { return name.starts_with(left); }))
            continue;
        env.emplace_back(name);
    }
    env.emplace_back("TERM=" + term);
    return env;
}

// The pointers lead into the strings, so those must outlive them unchanged; execve needs the null
// at the end.
std::vector<char*> pointers_to(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (auto& s : strings) out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}

}  // namespace

PtyChild::PtyChild(const std::vector<std::string>& argv, int cols, int rows, const std::string& term) {
    if (argv.empty()) throw std::runtime_error("no program to start");
    std::vector<std::string> args = argv;
    std::vector<std::string> env = child_environment(term);
    const std::vector<char*> arg_ptrs = pointers_to(args);
    const std::vector<char*> env_ptrs = pointers_to(env);
    winsize size{};
    size.ws_col = static_cast<unsigned short>(cols);
    size.ws_row = static_cast<unsigned short>(rows);

    // Arguments and environment are ready by now, so their cost is not in the start time and the
    // child only has to call execve.
    started_ = Clock::now();
    pid_ = ::forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ < 0) throw std::runtime_error(std::string("forkpty: ") + std::strerror(errno));
    // execve does not search PATH. When it fails, the constructor still succeeds and the failure
    // shows as exit code 127.
    if (pid_ == 0) {
        ::execve(arg_ptrs[0], arg_ptrs.data(), env_ptrs.data());
        ::_exit(127);
    }
    pidfd_ = static_cast<int>(::syscall(SYS_pidfd_open, pid_, 0));
    if (pidfd_ < 0) {
        const int error = errno;
        // The destructor does not run when a constructor throws, so the child and the terminal are
        // given up here.
        kill_and_reap();
        ::close(master_);
        throw std::runtime_error(std::string("pidfd_open: ") + std::strerror(error));
    }
}

PtyChild::~PtyChild() {
    kill_and_reap();
    if (pidfd_ >= 0) ::close(pidfd_);
    if (master_ >= 0) ::close(master_);
}

void PtyChild::kill_and_reap() {
    if (reaped_ || pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    reaped_ = true;
}

Output PtyChild::read_some(Clock::time_point deadline) {
    for (;;) {
        pollfd pfd{master_, POLLIN, 0};
        // A deadline already past still polls once, with 0 ms, so output that is waiting is
        // returned before any Timeout.
        const int ready = ::poll(&pfd, 1, ms_until(deadline));
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) return {Output::Kind::Closed, {}, Clock::now()};
        if (ready == 0) {
            if (Clock::now() >= deadline) return {Output::Kind::Timeout, {}, Clock::now()};
            continue;
        }
        const ssize_t n = ::read(master_, buffer_.data(), buffer_.size());
        const Clock::time_point at = Clock::now();
        if (n > 0) return {Output::Kind::Bytes, std::string(buffer_.data(), static_cast<std::size_t>(n)), at};
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        return {Output::Kind::Closed, {}, at};  // EIO: the program closed its terminal
    }
}

Clock::time_point PtyChild::send(std::string_view bytes) {
    // Taken before the first write, so a key's delay counted from it includes the write itself.
    const Clock::time_point at = Clock::now();
    while (!bytes.empty()) {
        const ssize_t n = ::write(master_, bytes.data(), bytes.size());
        if (n > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(n));
        } else if (n < 0 && errno != EINTR) {
            throw std::runtime_error(std::string("writing to the terminal: ") + std::strerror(errno));
        }
    }
    return at;
}

std::optional<int> PtyChild::wait_exit(Clock::time_point deadline) {
    if (reaped_) throw std::logic_error("the program was already reaped");
    bool output_open = true;
    for (;;) {
        int status = 0;
        const pid_t done = ::waitpid(pid_, &status, WNOHANG);
        if (done == pid_) {
            reaped_ = true;
            // The status is as waitpid encodes it: exit code 1 comes back as 256.
            return status;
        }
        const int wait_ms = ms_until(deadline);
        std::array<pollfd, 2> fds{{{pidfd_, POLLIN, 0}, {master_, POLLIN, 0}}};
        // The pidfd turns readable when the program ends. Once the output has closed, the terminal
        // is left out, as its hang-up would wake every poll at once.
        const int ready = ::poll(fds.data(), output_open ? 2 : 1, wait_ms);
        if (ready < 0 && errno != EINTR)
            throw std::runtime_error(std::string("poll: ") + std::strerror(errno));
        if (ready > 0 && output_open && (fds[1].revents & (POLLIN | POLLHUP | POLLERR))) {
            const ssize_t n = ::read(master_, buffer_.data(), buffer_.size());
            if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) output_open = false;
        }
        if (ready == 0 && wait_ms == 0) return std::nullopt;
    }
}

}  // namespace bench
