// Reading a program's output into its screen until the screen shows what is awaited.
#include "bench/terminal/terminal_program.h"

#include <stdexcept>

namespace bench {

// The child gets the same columns and rows as the screen, so what it lays out for its terminal
// fits the grid it is fed into.
TerminalProgram::TerminalProgram(const std::vector<std::string>& argv, int cols, int rows,
                                 const std::string& term)
    : name_(argv.empty() ? std::string() : argv.front()),
      child_(argv, cols, rows, term),
      screen_(cols, rows) {}

void TerminalProgram::fail(std::string_view what) const {
    throw std::runtime_error(name_ + ": " + std::string(what) + "; the screen shows:\n" + screen_.dump());
}

Awaited TerminalProgram::await(const ScreenPredicate& done, Clock::duration timeout, std::string_view what) {
    const Clock::time_point deadline = Clock::now() + timeout;
    Awaited result;
    // Stands when the screen already satisfies the predicate: the loop is then skipped and the
    // result has this moment with 0 bytes and 0 chunks.
    result.at = Clock::now();
    while (!done(screen_)) {
        // One fixed deadline serves all the reads, so output that trickles in does not extend the
        // wait.
        Output out = child_.read_some(deadline);
        if (out.kind == Output::Kind::Timeout) fail(std::string("no ") + std::string(what) + " in time");
        if (out.kind == Output::Kind::Closed)
            fail(std::string("the program ended before ") + std::string(what));
        screen_.feed(out.bytes);
        // The read's own time, so feeding the screen and testing it do not count towards the
        // measured moment.
        result.at = out.at;
        result.bytes += out.bytes.size();
        ++result.chunks;
    }
    return result;
}

Awaited TerminalProgram::collect_for(Clock::duration duration) {
    const Clock::time_point deadline = Clock::now() + duration;
    Awaited result;
    for (;;) {
        Output out = child_.read_some(deadline);
        // A timeout is the normal end here; a program that has ended also stops the loop, without
        // a failure.
        if (out.kind != Output::Kind::Bytes) break;
        screen_.feed(out.bytes);
        result.bytes += out.bytes.size();
        ++result.chunks;
    }
    result.at = Clock::now();
    return result;
}

}  // namespace bench
