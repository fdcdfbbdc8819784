// A program on a pseudo-terminal together with the screen its output draws, and waits for
// what the screen shows, each with a deadline.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/terminal/pty_child.h"
#include "bench/terminal/terminal_screen.h"

namespace bench {

// What a wait read: the moment it ended and the output taken in on the way.
struct Awaited {
    Clock::time_point at{};
    std::size_t bytes = 0;
    std::size_t chunks = 0;  // separate reads, each at least one write of the program
};

using ScreenPredicate = std::function<bool(const TerminalScreen&)>;

class TerminalProgram {
public:
    TerminalProgram(const std::vector<std::string>& argv, int cols, int rows,
                    const std::string& term = "xterm-256color");

    PtyChild& child() { return child_; }
    const TerminalScreen& screen() const { return screen_; }

    // Reads output until the screen satisfies the predicate (at once when it already does).
    // Throws std::runtime_error naming what was awaited, with the screen, when the deadline
    // passes or the program ends first.
    Awaited await(const ScreenPredicate& done, Clock::duration timeout, std::string_view what);
    // Reads all output that comes within the duration.
    Awaited collect_for(Clock::duration duration);
    // The failure of a step, with the screen as it stands.
    [[noreturn]] void fail(std::string_view what) const;

private:
    std::string name_;
    PtyChild child_;
    TerminalScreen screen_;
};

}  // namespace bench
