// Signals while the terminal is in use: resize, shutdown, hang-up and interrupts are passed on
// through a self-pipe; fatal signals and stops first put the terminal back as it was.
#pragma once

#include <termios.h>

#include <string_view>

namespace pm::terminal {

// One at a time. While it lives: SIGWINCH, SIGTERM, SIGHUP, SIGINT and SIGQUIT set flags and
// wake wake_fd(); SIGHUP also restores the terminal at once. SIGSEGV, SIGBUS, SIGFPE, SIGILL
// and SIGABRT write the restore string and the saved terminal modes and then take their
// previous course (default action or the handler installed before). SIGTSTP restores, stops,
// and on continuing sets the raw modes and the enter string again and reports `resumed`; so
// does SIGCONT after a stop from outside.
class SignalRelay {
public:
    SignalRelay(int tty_fd, const termios& saved, const termios& raw, std::string_view enter,
                std::string_view restore);
    ~SignalRelay();
    SignalRelay(const SignalRelay&) = delete;
    SignalRelay& operator=(const SignalRelay&) = delete;

    int wake_fd() const;

    struct Pending {
        bool resized = false;
        bool shutdown = false;
        bool hangup = false;
        bool interrupted = false;  // SIGINT or SIGQUIT
        bool resumed = false;
    };
    // Hands over the signals that came since the last call.
    Pending take();
    // Empties the self-pipe once poll found it readable.
    void drain_wake_fd();

    // Puts the terminal back (restore string, saved modes) now; once only, safe in handlers.
    static void restore_terminal();
    // Whether the terminal is still in the program's modes (not yet put back).
    static bool terminal_taken();
    // Writes the restore string and the saved modes once more, for output that was on its way
    // while a handler put the terminal back.
    static void restore_again();
};

}  // namespace pm::terminal
