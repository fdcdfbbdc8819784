// The scripted user: its steps, and the script that takes them whenever the program waits.
#include "tests/support/scripted_user.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <optional>

#include "pm/core/testing.h"
#include "pm/display/memory/memory_display.h"
#include "tests/support/box_finder.h"
#include "tests/support/names.h"
#include "tests/support/user_input.h"

namespace test_support {

using pm::display::HangupEvent;
using pm::display::MemoryTerminal;
using pm::display::PasteEvent;
using pm::display::ResizeEvent;
using pm::display::ShutdownEvent;

namespace {

// Bounds of a run: blocking waits in all, polls in a row, and waits after the script ended.
constexpr std::uint64_t kMaxWaits = 10'000'000;
constexpr std::uint64_t kMaxPollsInARow = 1'000'000;
constexpr int kEndingWaits = 100;
// Time that passes per wait without a timeout once the script has ended.
constexpr std::uint64_t kEndingPause = 1000;

// Thrown out of the program's wait when the run is given up; caught by run().
struct Abandoned {};

// Runs a check, passing on the failures it reports; tells whether there were any.
bool check_fails(const std::function<void(Screen&)>& check, Screen& screen) {
    ::testing::TestPartResultArray caught;
    {
        ::testing::ScopedFakeTestPartResultReporter catcher(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &caught);
        check(screen);
    }
    bool failed = false;
    for (int i = 0; i < caught.size(); ++i) {
        const ::testing::TestPartResult& part = caught.GetTestPartResult(i);
        if (!part.failed()) continue;
        failed = true;
        ADD_FAILURE_AT(part.file_name() ? part.file_name() : "", part.line_number()) << part.message();
    }
    return failed;
}

// A run given up midway leaves the window system up: it is ended, so that a later run starts afresh.
void end_window_system() {
    if (!pm::testing::running()) return;
    try {
        WinTerminate(WinQueryAnchorBlock(HWND_DESKTOP));
    } catch (const Abandoned&) {
    }
}

std::string pointer_text(const std::vector<PointerState>& changes) {
    std::string text = "{";
    for (const auto& change : changes) {
        if (text.size() > 1) text += ", ";
        text += pointer_state_name(change);
    }
    return text + "}";
}

}  // namespace

namespace detail {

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

    void begin(Where run_where) {
        run_where_ = run_where;
        ended_ = false;
        ending_waits_ = 0;
        waits_ = 0;
        polls_in_a_row_ = 0;
    }

    std::vector<InputEvent> on_wait(MemoryTerminal& terminal, std::optional<std::uint64_t> timeout) {
        if (++waits_ > kMaxWaits) abandon(terminal, "the program waited for input too often");
        if (timeout && *timeout == 0) {
            if (++polls_in_a_row_ > kMaxPollsInARow)
                abandon(terminal, "the program polls for input without end");
            return {};
        }
        polls_in_a_row_ = 0;
        if (ended_) return ending_input(terminal, timeout);
        if (!feeding_.empty()) {
            InputEvent event = std::move(feeding_.front());
            feeding_.pop_front();
            return {std::move(event)};
        }
        Turn turn{terminal, timeout};
        while (next_ < steps.size()) {
            Step& step = steps[next_];
            Outcome outcome = step.take(turn);
            switch (outcome.kind) {
                case Outcome::Kind::Next:
                    ++next_;
                    continue;
                case Outcome::Kind::Idle:
                    if (outcome.finished) ++next_;
                    return {};
                case Outcome::Kind::Deliver:
                    ++next_;
                    if (outcome.together || outcome.events.size() <= 1) return outcome.events;
                    feeding_.assign(std::make_move_iterator(outcome.events.begin() + 1),
                                    std::make_move_iterator(outcome.events.end()));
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

    // Steps the program did not reach: expectations are checked on the last screen.
    void after_end(MemoryTerminal& terminal) {
        if (ended_) return;
        if (!feeding_.empty()) {
            report(&steps[feeding_step_], "the program ended before all of this input was taken", terminal);
            return;
        }
        Turn turn{terminal, std::nullopt};
        for (; next_ < steps.size(); ++next_) {
            Step& step = steps[next_];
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

    void report_at_run(std::string_view why, const MemoryTerminal& terminal) const {
        ADD_FAILURE_AT(run_where_.file_name(), static_cast<int>(run_where_.line()))
            << why << "\n"
            << Screen(terminal).dump();
    }

private:
    // Fails the test once and ends the script.
    void report(const Step* step, std::string_view why, const MemoryTerminal& terminal) {
        ended_ = true;
        if (!step) {
            report_at_run(why, terminal);
            return;
        }
        ADD_FAILURE_AT(step->where.file_name(), static_cast<int>(step->where.line()))
            << step->what << ": " << why << "\n"
            << Screen(terminal).dump();
    }

    // Once the script has ended: a hang-up, a shutdown, then time, until the bound.
    std::vector<InputEvent> ending_input(MemoryTerminal& terminal, std::optional<std::uint64_t> timeout) {
        ++ending_waits_;
        if (ending_waits_ == 1) return {HangupEvent{}};
        if (ending_waits_ == 2) return {ShutdownEvent{}};
        if (ending_waits_ > kEndingWaits)
            abandon(terminal, "the program did not end after a hang-up and a shutdown");
        terminal.advance_clock(timeout.value_or(kEndingPause));
        return {};
    }

    [[noreturn]] void abandon(const MemoryTerminal& terminal, std::string_view why) {
        report_at_run(std::string(why) + "; the run was abandoned", terminal);
        ended_ = true;
        throw Abandoned{};
    }

    std::size_t next_ = 0;
    std::deque<InputEvent> feeding_;  // the rest of an input step, one event per wait
    std::size_t feeding_step_ = 0;
    Where run_where_;
    bool ended_ = false;
    int ending_waits_ = 0;
    std::uint64_t waits_ = 0;
    std::uint64_t polls_in_a_row_ = 0;
};

}  // namespace detail

using detail::Outcome;
using detail::Step;
using detail::Turn;

struct BoxExpectation::Found {
    FoundBox box;
};

namespace {

Step input_step(std::string what, Where where, std::vector<InputEvent> events, bool together = false) {
    return Step{std::move(what), where, true,
                [events = std::move(events), together](Turn&) { return Outcome::deliver(events, together); }};
}

Step check_step(std::string what, Where where, std::function<Outcome(Turn&)> check) {
    return Step{std::move(what), where, false, std::move(check)};
}

std::string key_text(USHORT vk, USHORT flags) {
    std::string text = virtual_key_name(vk);
    if (flags) text += ", " + shift_flags_name(flags);
    return text;
}

std::string cell_text(int col, int row) {
    return std::to_string(col) + ", " + std::to_string(row);
}

}  // namespace

ScriptedUser::ScriptedUser(int cols, int rows)
    : terminal_(std::make_shared<MemoryTerminal>(cols, rows)), script_(std::make_unique<detail::Script>()) {}

ScriptedUser::~ScriptedUser() = default;

ScriptedUser& ScriptedUser::add(Step step) {
    script_->steps.push_back(std::move(step));
    return *this;
}

ScriptedUser& ScriptedUser::type(std::string_view text, Where where) {
    return add(input_step("type(" + quoted_text(text) + ")", where, keys_for_text(text)));
}

ScriptedUser& ScriptedUser::press(USHORT vk, USHORT flags, Where where) {
    return add(input_step("press(" + key_text(vk, flags) + ")", where, {virtual_key(vk, flags)}));
}

ScriptedUser& ScriptedUser::ctrl(char key, Where where) {
    return add(input_step(std::string("ctrl('") + key + "')", where,
                          {character_key(static_cast<unsigned char>(key), KC_CTRL)}));
}

ScriptedUser& ScriptedUser::alt(char key, Where where) {
    return add(input_step(std::string("alt('") + key + "')", where,
                          {character_key(static_cast<unsigned char>(key), KC_ALT)}));
}

ScriptedUser& ScriptedUser::paste(std::string_view text, Where where) {
    return add(input_step("paste(" + quoted_text(text) + ")", where, {PasteEvent{std::string(text)}}));
}

ScriptedUser& ScriptedUser::click(int col, int row, int button, Where where) {
    return add(input_step("click(" + cell_text(col, row) + ")", where, click_events(col, row, button)));
}

ScriptedUser& ScriptedUser::drag(int from_col, int from_row, int to_col, int to_row, Where where) {
    return add(input_step("drag(" + cell_text(from_col, from_row) + " to " + cell_text(to_col, to_row) + ")",
                          where, drag_events(from_col, from_row, to_col, to_row)));
}

ScriptedUser& ScriptedUser::wheel(int col, int row, int notches, Where where) {
    return add(input_step("wheel(" + cell_text(col, row) + ", " + std::to_string(notches) + ")", where,
                          wheel_events(col, row, notches)));
}

ScriptedUser& ScriptedUser::resize(int cols, int rows, Where where) {
    return add(Step{"resize(" + cell_text(cols, rows) + ")", where, true, [cols, rows](Turn& turn) {
                        turn.terminal.resize(cols, rows);
                        return Outcome::deliver({ResizeEvent{cols, rows}});
                    }});
}

ScriptedUser& ScriptedUser::hangup(Where where) {
    return add(input_step("hangup()", where, {HangupEvent{}}));
}

ScriptedUser& ScriptedUser::shutdown(Where where) {
    return add(input_step("shutdown()", where, {ShutdownEvent{}}));
}

ScriptedUser& ScriptedUser::input(std::vector<InputEvent> events, Where where) {
    return add(
        input_step("input(" + std::to_string(events.size()) + " events)", where, std::move(events), true));
}

ScriptedUser& ScriptedUser::wait(std::uint64_t ms, Where where) {
    return add(Step{"wait(" + std::to_string(ms) + ")", where, true, [remaining = ms](Turn& turn) mutable {
                        const std::uint64_t now =
                            turn.timeout ? std::min(*turn.timeout, remaining) : remaining;
                        turn.terminal.advance_clock(now);
                        remaining -= now;
                        return Outcome::idle(remaining == 0);
                    }});
}

ScriptedUser& ScriptedUser::expectScreenLine(int row, std::string_view text, Where where) {
    return add(check_step("expectScreenLine(" + std::to_string(row) + ", " + quoted_text(text) + ")", where,
                          [row, text = std::string(text)](Turn& turn) {
                              const Screen screen(turn.terminal);
                              if (row < 0 || row >= screen.rows())
                                  return Outcome::fail("there is no such row");
                              const std::string line = screen.line(row);
                              if (line.compare(0, text.size(), text) == 0) return Outcome::next();
                              return Outcome::fail("the row is " + quoted_text(line));
                          }));
}

ScriptedUser& ScriptedUser::expectScreenText(int col, int row, std::string_view text, Where where) {
    return add(check_step("expectScreenText(" + cell_text(col, row) + ", " + quoted_text(text) + ")", where,
                          [col, row, text = std::string(text)](Turn& turn) {
                              const Screen screen(turn.terminal);
                              if (row < 0 || row >= screen.rows() || col < 0 || col >= screen.cols())
                                  return Outcome::fail("there is no such cell");
                              const std::string there =
                                  screen.line(row).substr(static_cast<std::size_t>(col), text.size());
                              if (there == text) return Outcome::next();
                              return Outcome::fail("the screen shows " + quoted_text(there) + " there");
                          }));
}

ScriptedUser& ScriptedUser::expectScreenContains(std::string_view text, Where where) {
    return add(check_step("expectScreenContains(" + quoted_text(text) + ")", where,
                          [text = std::string(text)](Turn& turn) {
                              if (Screen(turn.terminal).contains(text)) return Outcome::next();
                              return Outcome::fail("the text is not on the screen");
                          }));
}

ScriptedUser& ScriptedUser::expectScreenLacks(std::string_view text, Where where) {
    return add(check_step("expectScreenLacks(" + quoted_text(text) + ")", where,
                          [text = std::string(text)](Turn& turn) {
                              const auto at = Screen(turn.terminal).find(text);
                              if (!at) return Outcome::next();
                              return Outcome::fail("the text stands at column " + std::to_string(at->col) +
                                                   " of row " + std::to_string(at->row));
                          }));
}

BoxExpectation ScriptedUser::expectBox(std::string_view text, std::string_view title, Where where) {
    auto found = std::make_shared<BoxExpectation::Found>();
    std::string what = "expectBox(" + quoted_text(text);
    if (!title.empty()) what += ", " + quoted_text(title);
    add(check_step(what + ")", where,
                   [found, text = std::string(text), title = std::string(title)](Turn& turn) {
                       std::string why_not;
                       const auto box = find_box(Screen(turn.terminal), text, title, why_not);
                       if (!box) return Outcome::fail("no such message box: " + why_not);
                       found->box = *box;
                       return Outcome::next();
                   }));
    return BoxExpectation(*this, std::move(found));
}

void BoxExpectation::answer(ULONG mbid, Where where) {
    user_.add(Step{"answer(" + answer_name(mbid) + ")", where, true, [found = found_, mbid](Turn& turn) {
                       const bool mouse = turn.terminal.mouse_present();
                       if (!mouse && mbid == MBID_CANCEL) return Outcome::deliver({virtual_key(VK_ESC)});
                       const auto button = find_button(Screen(turn.terminal), found->box, mbid);
                       if (!button) return Outcome::fail("the box has no such button");
                       if (mouse) return Outcome::deliver(click_events(button->cell.col, button->cell.row));
                       if (!button->mnemonic) return Outcome::fail("the button has no mnemonic to type");
                       return Outcome::deliver({character_key(static_cast<unsigned char>(button->mnemonic))});
                   }});
}

ScriptedUser& ScriptedUser::expectDialog(std::string_view title, Where where) {
    return add(check_step("expectDialog(" + quoted_text(title) + ")", where,
                          [title = std::string(title)](Turn& turn) {
                              std::string why_not;
                              if (dialog_is_up(Screen(turn.terminal), title, why_not)) return Outcome::next();
                              return Outcome::fail("no such dialog: " + why_not);
                          }));
}

ScriptedUser& ScriptedUser::expectTitle(std::string_view title, Where where) {
    return add(check_step("expectTitle(" + quoted_text(title) + ")", where,
                          [title = std::string(title)](Turn& turn) {
                              if (turn.terminal.title() == title) return Outcome::next();
                              return Outcome::fail("the title is " + quoted_text(turn.terminal.title()));
                          }));
}

ScriptedUser& ScriptedUser::expectPointerHistory(std::vector<PointerState> changes, Where where) {
    detail::Script* script = script_.get();
    return add(check_step(
        "expectPointerHistory(" + pointer_text(changes) + ")", where,
        [script, changes = std::move(changes)](Turn& turn) {
            const auto& history = turn.terminal.pointer_history();
            const std::vector<PointerState> since(
                history.begin() + static_cast<std::ptrdiff_t>(std::min(script->pointer_mark, history.size())),
                history.end());
            script->pointer_mark = history.size();
            if (since == changes) return Outcome::next();
            return Outcome::fail("the pointer changes were " + pointer_text(since));
        }));
}

ScriptedUser& ScriptedUser::check(std::function<void(Screen&)> check, Where where) {
    return add(check_step("check()", where, [check = std::move(check)](Turn& turn) {
        Screen screen(turn.terminal);
        if (check_fails(check, screen)) return Outcome::fail("the check failed");
        return Outcome::next();
    }));
}

int ScriptedUser::run(const EntryRoutine& entry, std::vector<std::string> args, Where where) {
    detail::Script& script = *script_;
    script.begin(where);
    terminal_->set_input_source([&script](MemoryTerminal& terminal, std::optional<std::uint64_t> timeout) {
        return script.on_wait(terminal, timeout);
    });
    pm::display::choose_display(std::make_unique<pm::display::MemoryDisplay>(terminal_));

    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    int result = kAbandoned;
    try {
        result = entry(static_cast<int>(args.size()), argv.data());
    } catch (const Abandoned&) {
        end_window_system();
    }

    terminal_->set_input_source(nullptr);
    if (pm::display::take_chosen_display())
        script.report_at_run("the program never opened the display", *terminal_);
    script.after_end(*terminal_);
    return result;
}

}  // namespace test_support
