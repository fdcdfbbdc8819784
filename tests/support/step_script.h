// The scripted user's script: its steps, and the run through them, one step at each of the
// program's waits for input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pm/display/memory/memory_terminal.h"
#include "tests/support/scripted_user.h"

namespace test_support::detail {

using pm::display::MemoryTerminal;

// Thrown out of the program's wait when the run is given up; caught by run().
struct Abandoned {};

// What a step does at the wait where it is taken.
struct Outcome {
    enum class Kind { Next, Deliver, Idle, Fail };
    Kind kind = Kind::Next;
    std::vector<InputEvent> events;  // Deliver: one per wait unless together
    bool together = false;
    bool finished = true;  // Idle: the step is done
    std::string failure;   // Fail: what was wrong

    static Outcome next() { return {}; }
    static Outcome deliver(std::vector<InputEvent> events, bool together = false) {
        return {Kind::Deliver, std::move(events), together, true, {}};
    }
    static Outcome idle(bool finished) { return {Kind::Idle, {}, false, finished, {}}; }
    static Outcome fail(std::string why) { return {Kind::Fail, {}, false, true, std::move(why)}; }
};

// The wait at which a step is taken.
struct Turn {
    MemoryTerminal& terminal;
    std::optional<std::uint64_t> timeout;  // the program's timeout for this wait
};

struct Step {
    std::string what;  // the step as written, for failure messages
    Where where;
    bool needs_program;  // input or time: cannot be taken once the program has ended
    std::function<Outcome(Turn&)> take;
};

// The steps and where the run stands in them.
class Script {
public:
    std::vector<Step> steps;
    std::size_t pointer_mark = 0;  // pointer changes already expected

    // Starts a run that run_where asked for.
    void begin(Where run_where);

    // The input the program gets at this wait: the events of the step it reaches, or none.
    std::vector<InputEvent> on_wait(MemoryTerminal& terminal, std::optional<std::uint64_t> timeout);

    // Steps the program did not reach: expectations are checked on the last screen.
    void after_end(MemoryTerminal& terminal);

    // Fails the test where the run was asked for.
    void report_at_run(std::string_view why, const MemoryTerminal& terminal) const;

private:
    // Fails the test once and ends the script.
    void report(const Step* step, std::string_view why, const MemoryTerminal& terminal);

    // Once the script has ended: a hang-up, a shutdown, then time, until the bound.
    std::vector<InputEvent> ending_input(MemoryTerminal& terminal, std::optional<std::uint64_t> timeout);

    [[noreturn]] void abandon(const MemoryTerminal& terminal, std::string_view why);

    std::size_t next_ = 0;
    std::deque<InputEvent> feeding_;  // the rest of an input step, one event per wait
    std::size_t feeding_step_ = 0;
    Where run_where_;
    bool ended_ = false;
    int ending_waits_ = 0;
    std::uint64_t waits_ = 0;
    std::uint64_t polls_in_a_row_ = 0;
};

}  // namespace test_support::detail
