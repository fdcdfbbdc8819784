// Signal handlers of the terminal display; everything they touch is prepared beforehand.
#include "pm/display/terminal/signal_relay.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <system_error>

namespace pm::terminal {
namespace {

// Signal handlers and the program meet in one file-wide state. The constructor opens the pipe,
// fills that state, marks the terminal as taken and only then installs the handlers. A handler
// sets its flags before it writes to the pipe, so a program woken by the pipe finds them when it
// calls take(). Hang-up, stop, fatal signals, normal exit and direct calls all restore through
// in_raw_mode: the first to clear it does the work, and the others find nothing to do.
constexpr std::array kRelayedSignals = {SIGWINCH, SIGTERM, SIGHUP, SIGINT, SIGQUIT};
constexpr std::array kFatalSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// What the handlers use; filled before they are installed.
struct HandlerState {
    int tty_fd = -1;
    int wake_read = -1;
    int wake_write = -1;
    termios saved{};
    termios raw{};
    std::array<char, 1024> enter{};
    std::size_t enter_size = 0;
    std::array<char, 1024> restore{};
    std::size_t restore_size = 0;
    std::atomic<bool> in_raw_mode{false};
    // Set by the handlers, taken (exchanged) by the program: none can be lost in between.
    std::atomic<bool> resized{false};
    std::atomic<bool> shutdown{false};
    std::atomic<bool> hangup{false};
    std::atomic<bool> interrupted{false};
    std::atomic<bool> resumed{false};
    // Indexed by signal number; an entry of installed is true only where a handler of this file
    // replaced the action kept in previous.
    std::array<struct sigaction, NSIG> previous{};
    std::array<bool, NSIG> installed{};
};
// An atomic built on a lock could hang when a handler interrupts the code that holds it.
static_assert(std::atomic<bool>::is_always_lock_free, "flags set in signal handlers");
HandlerState state;
bool exit_hook_registered = false;

void write_all(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        // Partial writes go on where they ended: if 4 of 10 bytes went out, 6 remain. An error
        // other than EINTR drops the rest.
        if (n <= 0) return;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
}

void wake() {
    const char byte = 0;
    // A full pipe makes this non-blocking write fail, which loses nothing: the unread bytes
    // already make the pipe readable, and the flags say what happened.
    [[maybe_unused]] ssize_t n = ::write(state.wake_write, &byte, 1);
}

void relay_handler(int sig) {
    // The interrupted code may be about to read errno, which the writes below can change.
    const int saved_errno = errno;
    if (sig == SIGWINCH) state.resized = true;
    if (sig == SIGTERM) state.shutdown = true;
    if (sig == SIGINT || sig == SIGQUIT) state.interrupted = true;
    if (sig == SIGHUP) {
        state.hangup = true;
        SignalRelay::restore_terminal();
    }
    wake();
    errno = saved_errno;
}

void stop_handler(int) {
    const int saved_errno = errno;
    if (state.in_raw_mode) {
        // This has to precede the stop, since nothing runs here again until SIGCONT. SIGSTOP
        // cannot be caught, so raising it does not lead back into a handler.
        SignalRelay::restore_terminal();
        ::raise(SIGSTOP);
        // Continued: take the terminal again and have everything drawn anew.
        ::tcsetattr(state.tty_fd, TCSANOW, &state.raw);
        write_all(state.tty_fd, state.enter.data(), state.enter_size);
        state.in_raw_mode = true;
        state.resumed = true;
        wake();
    } else {
        ::raise(SIGSTOP);
    }
    errno = saved_errno;
}

// Continued after a stop from outside (SIGSTOP): the shell may have changed the modes meanwhile.
void continue_handler(int) {
    const int saved_errno = errno;
    // While stop_handler has the process stopped, the flag is false; that handler takes the
    // terminal back itself, so nothing is done twice.
    if (state.in_raw_mode) {
        ::tcsetattr(state.tty_fd, TCSANOW, &state.raw);
        write_all(state.tty_fd, state.enter.data(), state.enter_size);
        state.resumed = true;
        wake();
    }
    errno = saved_errno;
}

void fatal_handler(int sig, siginfo_t* info, void*) {
    SignalRelay::restore_terminal();
    ::sigaction(sig, &state.previous[static_cast<std::size_t>(sig)], nullptr);
    // A fault the processor raised happens again on return, now reaching the previous
    // handler with its real details; a sent signal has to be sent again.
    const bool from_kernel = info != nullptr && info->si_code > 0 && sig != SIGABRT;
    // The signal is blocked while its handler runs, so the raised one is delivered on return. A
    // bad memory access has a positive si_code and is not raised; one sent by kill has 0 and is.
    if (!from_kernel) ::raise(sig);
}

void clear_flags() {
    state.resized = false;
    state.shutdown = false;
    state.hangup = false;
    state.interrupted = false;
    state.resumed = false;
}

void restore_at_exit() {
    SignalRelay::restore_terminal();
}

void install(int sig, void (*handler)(int), void (*info_handler)(int, siginfo_t*, void*)) {
    struct sigaction action {};
    sigemptyset(&action.sa_mask);
    if (info_handler != nullptr) {
        action.sa_sigaction = info_handler;
        action.sa_flags = SA_SIGINFO | SA_RESTART;
    } else {
        action.sa_handler = handler;
        // Interrupted reads and writes restart, but poll still returns with EINTR, so a waiting
        // program gets to look at the flags.
        action.sa_flags = SA_RESTART;
    }
    // Kept before the handler goes in, because fatal_handler needs it from its first run.
    auto& previous = state.previous[static_cast<std::size_t>(sig)];
    ::sigaction(sig, nullptr, &previous);
    // A signal that was ignored when the program started (nohup, background jobs) stays ignored.
    if (previous.sa_handler == SIG_IGN && sig != SIGWINCH) return;
    ::sigaction(sig, &action, nullptr);
    state.installed[static_cast<std::size_t>(sig)] = true;
}

std::size_t copy_into(std::array<char, 1024>& target, std::string_view text) {
    // Text beyond the array is cut off: 1500 bytes give a size of 1024.
    const std::size_t size = std::min(text.size(), target.size());
    std::copy_n(text.data(), size, target.data());
    return size;
}

}  // namespace

SignalRelay::SignalRelay(int tty_fd, const termios& saved, const termios& raw, std::string_view enter,
                         std::string_view restore) {
    std::array<int, 2> pipe_fds{};
    if (::pipe2(pipe_fds.data(), O_CLOEXEC | O_NONBLOCK) != 0)
        throw std::system_error(errno, std::generic_category(), "pipe2");
    state.wake_read = pipe_fds[0];
    state.wake_write = pipe_fds[1];
    state.tty_fd = tty_fd;
    state.saved = saved;
    state.raw = raw;
    state.enter_size = copy_into(state.enter, enter);
    state.restore_size = copy_into(state.restore, restore);
    clear_flags();
    state.installed.fill(false);
    // Set before the caller switches to raw modes, so a signal arriving in between still restores
    // the terminal.
    state.in_raw_mode = true;
    // A registered exit hook cannot be withdrawn, so later relays share the first one; without a
    // living relay it does nothing.
    if (!exit_hook_registered) {
        std::atexit(restore_at_exit);
        exit_hook_registered = true;
    }
    for (int sig : kRelayedSignals) install(sig, relay_handler, nullptr);
    for (int sig : kFatalSignals) install(sig, nullptr, fatal_handler);
    install(SIGTSTP, stop_handler, nullptr);
    install(SIGCONT, continue_handler, nullptr);
}

SignalRelay::~SignalRelay() {
    // The handlers go before the pipe is closed, or one could write to a closed descriptor.
    for (int sig = 1; sig < NSIG; ++sig)
        if (state.installed[static_cast<std::size_t>(sig)])
            ::sigaction(sig, &state.previous[static_cast<std::size_t>(sig)], nullptr);
    state.installed.fill(false);
    // Only clears the mark; the owner has to call restore_terminal() before destroying the relay.
    state.in_raw_mode = false;
    ::close(state.wake_read);
    ::close(state.wake_write);
    state.wake_read = state.wake_write = -1;
}

int SignalRelay::wake_fd() const {
    return state.wake_read;
}

void SignalRelay::drain_wake_fd() {
    std::array<char, 64> bytes{};
    // The read end does not block, so the loop ends once the pipe is empty.
    while (::read(state.wake_read, bytes.data(), bytes.size()) > 0) {
    }
}

SignalRelay::Pending SignalRelay::take() {
    Pending pending;
    // Repeated signals merge: three resizes between two calls are reported as one. A signal
    // arriving after its flag was taken shows up in the next call.
    pending.resized = state.resized.exchange(false);
    pending.shutdown = state.shutdown.exchange(false);
    pending.hangup = state.hangup.exchange(false);
    pending.interrupted = state.interrupted.exchange(false);
    pending.resumed = state.resumed.exchange(false);
    return pending;
}

void SignalRelay::restore_terminal() {
    if (state.in_raw_mode.exchange(false)) restore_again();
}

bool SignalRelay::terminal_taken() {
    return state.in_raw_mode;
}

// Ignores and keeps in_raw_mode, so it also writes when the terminal was already put back.
void SignalRelay::restore_again() {
    write_all(state.tty_fd, state.restore.data(), state.restore_size);
    ::tcsetattr(state.tty_fd, TCSANOW, &state.saved);
}

}  // namespace pm::terminal
