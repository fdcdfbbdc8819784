// Handlers of the ending signals; they only set flags.
#include "pm/display/desktop/ending_signals.h"

#include <array>
#include <atomic>
#include <csignal>

namespace pm::desktop {
namespace {

// The constructor saves each signal's old action and installs note(), which raises one of two
// flags; take() collects them, and the destructor restores the actions that were replaced.
constexpr std::array kHangupSignals = {SIGHUP, SIGINT, SIGQUIT};

std::atomic<bool> hangup{false};
std::atomic<bool> shutdown{false};
static_assert(std::atomic<bool>::is_always_lock_free, "flags set in signal handlers");
std::array<struct sigaction, NSIG> previous{};
std::array<bool, NSIG> installed{};

void note(int sig) {
    if (sig == SIGTERM)
        shutdown = true;
    else
        hangup = true;
}

void install(int sig) {
    struct sigaction action {};
    sigemptyset(&action.sa_mask);
    action.sa_handler = note;
    // Without SA_RESTART: the wait for the desktop's events ends with the signal.
    action.sa_flags = 0;
    auto& before = previous[static_cast<std::size_t>(sig)];
    ::sigaction(sig, nullptr, &before);
    if (before.sa_handler == SIG_IGN) return;  // nohup, background jobs
    ::sigaction(sig, &action, nullptr);
    installed[static_cast<std::size_t>(sig)] = true;
}

}  // namespace

EndingSignals::EndingSignals() {
    // Cleared before the handlers go in, so a signal arriving during installation is kept.
    hangup = false;
    shutdown = false;
    for (int sig : kHangupSignals) install(sig);
    install(SIGTERM);
}

EndingSignals::~EndingSignals() {
    for (int sig = 1; sig < NSIG; ++sig)
        if (installed[static_cast<std::size_t>(sig)])
            ::sigaction(sig, &previous[static_cast<std::size_t>(sig)], nullptr);
    // Otherwise a later object's destructor would also restore signals it had left ignored.
    installed.fill(false);
}

EndingSignals::Pending EndingSignals::take() {
    // Each exchange reads and clears in one step, so no signal is lost in between; two SIGINTs
    // before a call count as one hang-up.
    return {hangup.exchange(false), shutdown.exchange(false)};
}

}  // namespace pm::desktop
