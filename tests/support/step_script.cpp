// The scripted user's script: taking its steps at the program's waits, and ending a run that
// the program does not end.
#include "tests/support/step_script.h"

#include <gtest/gtest.h>

#include "pm/display/memory/memory_display.h"
#include "tests/support/screen.h"

namespace test_support::detail {

using pm::display::HangupEvent;
using pm::display::ShutdownEvent;

namespace {

// Bounds of a run: blocking waits in all, polls in a row, and waits after the script ended.
constexpr std::uint64_t kMaxWaits = 10'000'000;
// Counts only waits with a zero timeout that follow one another; a wait that may block sets the
// count back to 0.
constexpr std::uint64_t kMaxPollsInARow = 1'000'000;
// The first two of these waits deliver a hang-up and a shutdown, the next 98 only let time pass,
// and the 101st abandons the run.
constexpr int kEndingWaits = 100;
// Time that passes per wait without a timeout once the script has ended.
constexpr std::uint64_t kEndingPause = 1000;

}  // namespace

// Resets the bounds and the ended flag only. The position in the steps and any undelivered events
// stay, so a further run goes on where the last one stopped.
void Script::begin(Where run_where) {
    run_where_ = run_where;
    ended_ = false;
    ending_waits_ = 0;
    waits_ = 0;
    polls_in_a_row_ = 0;
}

std::vector<InputEvent> Script::on_wait(MemoryTerminal& terminal, std::optional<std::uint64_t> timeout) {
    if (++waits_ > kMaxWaits) abandon(terminal, "the program waited for input too often");
    // A poll gets no input and takes no step, even while events are queued, so the script moves
    // only at waits where the program is ready to block.
    if (timeout && *timeout == 0) {
        if (++polls_in_a_row_ > kMaxPollsInARow) abandon(terminal, "the program polls for input without end");
        return {};
    }
    polls_in_a_row_ = 0;
    if (ended_) return ending_input(terminal, timeout);
    // The rest of an earlier step goes out before the next step is looked at; otherwise events
    // would overtake each other.
    if (!feeding_.empty()) {
        InputEvent event = std::move(feeding_.front());
        feeding_.pop_front();
        return {std::move(event)};
    }
    Turn turn{terminal, timeout};
    // Steps that answer Next are used up within this one wait. The loop leaves at the first step
    // that delivers, idles or fails.
    while (next_ < steps.size()) {
        Step& step = steps[next_];
        Outcome outcome = step.take(turn);
        switch (outcome.kind) {
            case Outcome::Kind::Next:
                ++next_;
                continue;
            case Outcome::Kind::Idle:
                // An unfinished idle step keeps its place and is asked again at the next blocking
                // wait.
                if (outcome.finished) ++next_;
                return {};
            case Outcome::Kind::Deliver:
                ++next_;
                if (outcome.together || outcome.events.size() <= 1) return outcome.events;
                // With events a, b and c, a is returned now and b and c are queued for the next
                // two blocking waits.
                feeding_.assign(std::make_move_iterator(outcome.events.begin() + 1),
                                std::make_move_iterator(outcome.events.end()));
                // Remembered because next_ has already moved on, and after_end must name the step
                // whose input was left over.
                feeding_step_ = next_ - 1;
                return {std::move(outcome.events.front())};
            case Outcome::Kind::Fail:
                ++next_;
                report(&step, outcome.failure, terminal);
                return ending_input(terminal, timeout);
        }
    }
    report(nullptr, "the script has ended but the program still waits for input", terminal);
    return ending_input(terminal, timeout);
}

void Script::after_end(MemoryTerminal& terminal) {
    if (ended_) return;
    if (!feeding_.empty()) {
        report(&steps[feeding_step_], "the program ended before all of this input was taken", terminal);
        return;
    }
    Turn turn{terminal, std::nullopt};
    for (; next_ < steps.size(); ++next_) {
        Step& step = steps[next_];
        // Expectations can still be checked against the last screen, but input or time has nobody
        // left to receive it.
        if (step.needs_program) {
            report(&step, "the program ended before this step", terminal);
            return;
        }
        const Outcome outcome = step.take(turn);
        if (outcome.kind == Outcome::Kind::Fail) {
            report(&step, outcome.failure, terminal);
            return;
        }
    }
}

void Script::report_at_run(std::string_view why, const MemoryTerminal& terminal) const {
    ADD_FAILURE_AT(run_where_.file_name(), run_where_.line()) << why << "\n" << Screen(terminal).dump();
}

// Setting ended_ keeps after_end from reporting a second failure. Without a step, the failure is
// placed where the run was asked for.
void Script::report(const Step* step, std::string_view why, const MemoryTerminal& terminal) {
    ended_ = true;
    if (!step) {
        report_at_run(why, terminal);
        return;
    }
    ADD_FAILURE_AT(step->where.file_name(), step->where.line()) << step->what << ": " << why << "\n"
                                                                << Screen(terminal).dump();
}

std::vector<InputEvent> Script::ending_input(MemoryTerminal& terminal, std::optional<std::uint64_t> timeout) {
    ++ending_waits_;
    if (ending_waits_ == 1) return {HangupEvent{}};
    if (ending_waits_ == 2) return {ShutdownEvent{}};
    if (ending_waits_ > kEndingWaits)
        abandon(terminal, "the program did not end after a hang-up and a shutdown");
    // The clock moves by the program's own timeout, or by kEndingPause when it would wait forever,
    // so that timers it is waiting on can run out.
    terminal.advance_clock(timeout.value_or(kEndingPause));
    return {};
}

void Script::abandon(const MemoryTerminal& terminal, std::string_view why) {
    report_at_run(std::string(why) + "; the run was abandoned", terminal);
    ended_ = true;
    // Leaves the program by unwinding through its wait call, so callers in this file never
    // continue after abandon.
    throw Abandoned{};
}

}  // namespace test_support::detail
