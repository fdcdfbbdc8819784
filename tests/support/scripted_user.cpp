// The scripted user: the steps it writes into its script, and the run of the program.
#include "tests/support/scripted_user.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "pm/core/testing.h"
#include "pm/display/memory/memory_display.h"
#include "tests/support/box_finder.h"
#include "tests/support/names.h"
#include "tests/support/step_script.h"
#include "tests/support/temp_files.h"
#include "tests/support/user_input.h"

namespace test_support {

using detail::Abandoned;
using detail::Outcome;
using detail::Step;
using detail::Turn;
using pm::display::HangupEvent;
using pm::display::MemoryTerminal;
using pm::display::PasteEvent;
using pm::display::ResizeEvent;
using pm::display::ShutdownEvent;

namespace {

// Runs a check, passing on the failures it reports; tells whether there were any.
bool check_fails(const std::function<void(Screen&)>& check, Screen& screen) {
    ::testing::TestPartResultArray caught;
    {
        ::testing::ScopedFakeTestPartResultReporter catcher(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &caught);
        // While the catcher lives, this thread's assertion results go into the array and not to
        // the running test. The inner block ends the capture before the loop below reports the
        // failures again.
        check(screen);
    }
    bool failed = false;
    for (int i = 0; i < caught.size(); ++i) {
        const ::testing::TestPartResult& part = caught.GetTestPartResult(i);
        // Successes and skips are dropped; nonfatal and fatal failures both count.
        if (!part.failed()) continue;
        failed = true;
        // Reported at the original file and line, so the message points into the test's own check.
        // A fatal failure comes out as a nonfatal one here.
        ADD_FAILURE_AT(part.file_name() ? part.file_name() : "", part.line_number()) << part.message();
    }
    return failed;
}

// A run given up midway leaves the window system up: it is ended, so that a later run starts afresh.
void end_window_system() {
    if (!pm::testing::running()) return;
    try {
        // Should ending the window system raise Abandoned once more, it stops here, so that run()
        // still gets to its own clean-up.
        WinTerminate(WinQueryAnchorBlock(HWND_DESKTOP));
    } catch (const Abandoned&) {
    }
}

std::string pointer_text(const std::vector<PointerState>& changes) {
    std::string text = "{";
    for (const auto& change : changes) {
        // A size above 1 means that something follows the opening brace, so two changes read
        // "{Wait shown, Arrow hidden}" and none read "{}".
        if (text.size() > 1) text += ", ";
        text += pointer_state_name(change);
    }
    return text + "}";
}

}  // namespace

// The slot that links two steps: the step of expectBox() fills it when it runs, and the step of
// answer() reads it later. It is shared because both steps and the BoxExpectation hold it.
struct BoxExpectation::Found {
    FoundBox box;
};

namespace {

// Makes a step whose events are fixed when the script is written. The true in the step marks input
// or passing time, where check_step passes false; together asks for all events in one wait.
Step input_step(std::string what, Where where, std::vector<InputEvent> events, bool together = false) {
    return Step{std::move(what), where, true,
                [events = std::move(events), together](Turn&) { return Outcome::deliver(events, together); }};
}

// The check runs only when the step is taken, so it must own its data; the callers therefore copy
// their string_view arguments into strings.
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

// Defined here because the header only declares detail::Script, and unique_ptr needs the complete
// type to delete it.
ScriptedUser::~ScriptedUser() = default;

// Only appends to the script; nothing is carried out before run(). Returning the user allows calls
// to be chained.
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
    // The cast matters for code page 850 letters above 127: where char is signed, the byte 0x94
    // would be -108, and the cast makes it 148.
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
    // The terminal takes its new size when the step runs and before the event is delivered, so a
    // program that handles the event already finds the new size there.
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
    std::string what = "input(" + std::to_string(events.size()) + " events)";
    // The events are counted for the description before the vector is moved away. The final true
    // delivers them all in one wait.
    return add(input_step(std::move(what), where, std::move(events), true));
}

ScriptedUser& ScriptedUser::wait(std::uint64_t ms, Where where) {
    // The lambda is mutable because one step may span several waits and keeps what is left of its
    // time between them. With wait(200) and a program timeout of 150, the first wait advances the
    // clock by 150 and leaves 50; the next advances it by 50 and finishes the step.
    return add(Step{"wait(" + std::to_string(ms) + ")", where, true, [remaining = ms](Turn& turn) mutable {
                        const std::uint64_t now =
                            turn.timeout ? std::min(*turn.timeout, remaining) : remaining;
                        // The advance is the smaller of timeout and remaining time, so the
                        // subtraction below cannot wrap around and the clock does not run past the
                        // program's timeout. Without a timeout, all the remaining time passes at
                        // once.
                        turn.terminal.advance_clock(now);
                        remaining -= now;
                        // The flag tells whether the step is done; while it is false, the same
                        // step goes on at a later wait.
                        return Outcome::idle(remaining == 0);
                    }});
}

ScriptedUser& ScriptedUser::expectScreenLine(int row, std::string_view text, Where where) {
    return add(check_step("expectScreenLine(" + std::to_string(row) + ", " + quoted_text(text) + ")", where,
                          [row, text = std::string(text)](Turn& turn) {
                              const Screen screen(turn.terminal);
                              // Checked before the row is read, so a wrong row number fails the
                              // step with a message.
                              if (row < 0 || row >= screen.rows())
                                  return Outcome::fail("there is no such row");
                              const std::string line = screen.line(row);
                              // A prefix comparison: a row shorter than the text does not match,
                              // and an empty text matches any row.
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
                              // substr stops at the end of the row. At column 78 of 80, "Hallo" is
                              // compared with two characters only and so fails, since a text does
                              // not run on into the next row.
                              const std::string there =
                                  screen.line(row).substr(static_cast<std::size_t>(col), text.size());
                              if (there == text) return Outcome::next();
                              return Outcome::fail("the screen shows " + quoted_text(there) + " there");
                          }));
}

ScriptedUser& ScriptedUser::expectScreenContains(std::string_view text, Where where) {
    return add(check_step("expectScreenContains(" + quoted_text(text) + ")", where,
                          [text = std::string(text)](Turn& turn) {
                              // The search stays within single rows; a text wrapped onto a second
                              // row is not found. For wrapped texts, use find_wrapped() in a
                              // check().
                              if (Screen(turn.terminal).contains(text)) return Outcome::next();
                              return Outcome::fail("the text is not on the screen");
                          }));
}

ScriptedUser& ScriptedUser::expectScreenLacks(std::string_view text, Where where) {
    return add(check_step("expectScreenLacks(" + quoted_text(text) + ")", where,
                          [text = std::string(text)](Turn& turn) {
                              // Here too only single rows are searched, so a text broken over two
                              // rows counts as absent.
                              const auto at = Screen(turn.terminal).find(text);
                              if (!at) return Outcome::next();
                              return Outcome::fail("the text stands at column " + std::to_string(at->col) +
                                                   " of row " + std::to_string(at->row));
                          }));
}

BoxExpectation ScriptedUser::expectBox(std::string_view text, std::string_view title, Where where) {
    // Created empty while the script is being written; the box itself is known only once the step
    // has run.
    auto found = std::make_shared<BoxExpectation::Found>();
    std::string what = "expectBox(" + quoted_text(text);
    if (!title.empty()) what += ", " + quoted_text(title);
    add(check_step(what + ")", where,
                   [found, text = std::string(text), title = std::string(title)](Turn& turn) {
                       std::string why_not;
                       const auto box = find_box(Screen(turn.terminal), text, title, why_not);
                       if (!box) return Outcome::fail("no such message box: " + why_not);
                       // Stored only on success. A failed expectation ends the script, so a
                       // following answer() does not act on an unfilled box.
                       found->box = *box;
                       return Outcome::next();
                   }));
    return BoxExpectation(*this, std::move(found));
}

void BoxExpectation::answer(ULONG mbid, Where where) {
    user_.add(Step{"answer(" + answer_name(mbid) + ")", where, true, [found = found_, mbid](Turn& turn) {
                       // Asked when the step runs, not when it is written, so the terminal's mouse
                       // may still be set up before run().
                       const bool mouse = turn.terminal.mouse_present();
                       // Esc needs no button to be located, so this case comes before the search
                       // for one.
                       if (!mouse && mbid == MBID_CANCEL) return Outcome::deliver({virtual_key(VK_ESC)});
                       // The button is looked up on the current screen within the box found
                       // earlier, so this step has to come after its expectBox() with the box
                       // still up.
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
                              // The whole title must be equal; a matching beginning is not enough.
                              if (turn.terminal.title() == title) return Outcome::next();
                              return Outcome::fail("the title is " + quoted_text(turn.terminal.title()));
                          }));
}

ScriptedUser& ScriptedUser::expectPointerHistory(std::vector<PointerState> changes, Where where) {
    // A plain pointer is enough: the script owns the step that holds it, so the lambda does not
    // outlive its target. The pointer gives access to the mark shared by all such expectations.
    detail::Script* script = script_.get();
    std::string what = "expectPointerHistory(" + pointer_text(changes) + ")";
    return add(check_step(std::move(what), where, [script, changes = std::move(changes)](Turn& turn) {
        const auto& history = turn.terminal.pointer_history();
        // With a mark of 1 and a history of 3 changes, the second and third are compared. The min
        // keeps the start iterator within the history should it be shorter than the mark.
        const std::vector<PointerState> since(
            history.begin() + static_cast<std::ptrdiff_t>(std::min(script->pointer_mark, history.size())),
            history.end());
        // Moved on before the comparison, so each change is judged by one expectation only,
        // whatever the outcome.
        script->pointer_mark = history.size();
        if (since == changes) return Outcome::next();
        return Outcome::fail("the pointer changes were " + pointer_text(since));
    }));
}

ScriptedUser& ScriptedUser::check(std::function<void(Screen&)> check, Where where) {
    return add(check_step("check()", where, [check = std::move(check)](Turn& turn) {
        Screen screen(turn.terminal);
        // The failures themselves have already been reported by check_fails; this outcome ends the
        // script.
        if (check_fails(check, screen)) return Outcome::fail("the check failed");
        return Outcome::next();
    }));
}

int ScriptedUser::run(const EntryRoutine& entry, std::vector<std::string> args, Where where) {
    detail::Script& script = *script_;
    script.begin(where);
    // Called whenever the program waits for input, and the place where the steps are taken. It
    // must be set before the entry routine starts.
    terminal_->set_input_source([&script](MemoryTerminal& terminal, std::optional<std::uint64_t> timeout) {
        return script.on_wait(terminal, timeout);
    });
    // The display shares ownership of the terminal, so the screen can still be read after the
    // program has destroyed its display.
    pm::display::choose_display(std::make_unique<pm::display::MemoryDisplay>(terminal_));

    // Built like main's argv: pointers into this function's own copies of the arguments, with a
    // null at the end that argc leaves out. {"morvex"} gives an argc of 1 and two pointers.
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    // Stays the result when Abandoned leaves the entry routine before it returns.
    int result = kAbandoned;
    // The program follows its documents' directories; the test's own comes back afterwards.
    const WorkingDirectory restored_afterwards(std::filesystem::current_path());
    try {
        result = entry(static_cast<int>(args.size()), argv.data());
    } catch (const Abandoned&) {
        end_window_system();
    }

    // The source refers to this object's script, so it is removed before the terminal, which
    // others may share, can call it again.
    terminal_->set_input_source(nullptr);
    // A display that can still be taken was not claimed by the program. Taking it also keeps it
    // from being left over for a later run.
    if (pm::display::take_chosen_display())
        script.report_at_run("the program never opened the display", *terminal_);
    // Comes last, when the program has ended and its final screen stands, to settle the steps that
    // were not reached.
    script.after_end(*terminal_);
    return result;
}

}  // namespace test_support
