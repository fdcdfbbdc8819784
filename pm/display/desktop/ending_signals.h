// The signals that end the program, while the desktop window is open: noted by their handlers
// and taken by the window's event loop, which SDL's wait leaves when one arrives.
#pragma once

namespace pm::desktop {

// One at a time. While it lives, SIGHUP, SIGINT and SIGQUIT are noted as a hang-up (the program
// ends at once) and SIGTERM as a request to end; a signal ignored at the start stays ignored.
class EndingSignals {
public:
    EndingSignals();
    ~EndingSignals();
    EndingSignals(const EndingSignals&) = delete;
    EndingSignals& operator=(const EndingSignals&) = delete;

    struct Pending {
        bool hangup = false;    // SIGHUP, SIGINT or SIGQUIT
        bool shutdown = false;  // SIGTERM
    };
    // Hands over the signals that came since the last call.
    Pending take();
};

}  // namespace pm::desktop
