// The scripted user: runs the editor's entry routine on a memory display and takes a list of
// steps (keys, mouse, paste, time, expectations about the screen) whenever the program waits
// for input, on a virtual clock.
//
//     ScriptedUser user;                            // 80 x 25 memory terminal, clock at 0
//     user.type("Hallo");                           // one key per character, code page 850
//     user.press(VK_F3);
//     user.expectBox("Datei vor dem Verlassen sichern?", "Editor beenden").answer(MBID_CANCEL);
//     user.wait(200);                               // let 200 ms pass: timers fire
//     user.expectScreenLine(2, "* Zeile: 1       Spalte: 6");
//     user.press(VK_F3);
//     user.expectBox("Datei vor dem Verlassen sichern?").answer(MBID_NO);
//     EXPECT_EQ(user.run({"morvex"}), 0);           // the entry routine's exit code
//
// How a run goes:
// - Steps are taken in order whenever the program waits for input. A wait with a timeout of 0
//   is a poll: it takes no step and no time passes.
// - Input steps give the program one event per wait, as a user who is slower than the program;
//   input() gives several events in one wait, as a terminal that sends them in one read. Input
//   takes no time: two clicks on one cell without a wait() between them make a double click.
// - wait(ms) lets virtual time pass, at most the program's timeout per wait, so that timers fire
//   as they fall due; the step after it is taken at the next wait.
// - Expectations take no input and no time; they look at the screen as the latest flush left it
//   (and, for boxes and dialogs, at the window system's windows). A failed expectation fails the
//   test with a dump of the whole screen and ends the script.
// - When the script has run out, or failed, and the program still waits for input, the test
//   fails (once) with a screen dump, and the program gets a hang-up, then a shutdown; if it still
//   waits, the run is abandoned: run() returns kAbandoned. A run is bounded in waits and polls.
// - Steps the program did not reach before it ended: expectations are checked on the last
//   screen; input and time steps fail the test.
//
// Rows and columns are screen cells from 0 at the top left. Texts are code page 850 bytes (tests
// are compiled with their texts in code page 850, so "Öffnen" is written as it reads).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window.h"
#include "pm/display/memory/memory_terminal.h"
#include "tests/support/screen.h"
#include "tests/support/where.h"

namespace test_support {

using pm::display::InputEvent;
using pm::display::PointerShape;
using pm::display::PointerState;
using EntryRoutine = std::function<int(int argc, char** argv)>;

class ScriptedUser;
namespace detail {
struct Step;
class Script;
}  // namespace detail

// An expected message box; answer() chooses one of its buttons.
class BoxExpectation {
public:
    // Chooses the button of an MBID_ value like a user: clicks it, or, when the terminal has no
    // mouse, presses Esc for MBID_CANCEL and types the button's mnemonic for the others.
    void answer(ULONG mbid, Where where = Where::current());

private:
    friend class ScriptedUser;
    struct Found;
    BoxExpectation(ScriptedUser& user, std::shared_ptr<Found> found)
        : user_(user), found_(std::move(found)) {}
    ScriptedUser& user_;
    std::shared_ptr<Found> found_;
};

class ScriptedUser {
public:
    static constexpr int kAbandoned = -1;  // run()'s result when the program had to be given up

    explicit ScriptedUser(int cols = 80, int rows = 25);
    ~ScriptedUser();
    ScriptedUser(const ScriptedUser&) = delete;
    ScriptedUser& operator=(const ScriptedUser&) = delete;

    // Keys. type() sends each byte as its key: a character, or Tab, Enter ("\n" or "\r") and
    // Backspace ("\b") as their virtual keys. press() sends a virtual key with KC_SHIFT,
    // KC_CTRL, KC_ALT as given (Shift+Tab comes as VK_BACKTAB, as from a terminal).
    ScriptedUser& type(std::string_view text, Where where = Where::current());
    ScriptedUser& press(USHORT vk, USHORT flags = 0, Where where = Where::current());
    ScriptedUser& ctrl(char key, Where where = Where::current());
    ScriptedUser& alt(char key, Where where = Where::current());
    ScriptedUser& paste(std::string_view text, Where where = Where::current());

    // The mouse, on screen cells. wheel(): notches > 0 turn it up, < 0 down.
    ScriptedUser& click(int col, int row, int button = 1, Where where = Where::current());
    ScriptedUser& drag(int from_col, int from_row, int to_col, int to_row, Where where = Where::current());
    ScriptedUser& wheel(int col, int row, int notches, Where where = Where::current());

    // The terminal: a new size (the screen is cleared), a hang-up, a request to shut down, or
    // any events at once.
    ScriptedUser& resize(int cols, int rows, Where where = Where::current());
    ScriptedUser& hangup(Where where = Where::current());
    ScriptedUser& shutdown(Where where = Where::current());
    ScriptedUser& input(std::vector<InputEvent> events, Where where = Where::current());

    // Lets virtual time pass.
    ScriptedUser& wait(std::uint64_t ms, Where where = Where::current());

    // The row begins with the text (so a whole row matches too).
    ScriptedUser& expectScreenLine(int row, std::string_view text, Where where = Where::current());
    // The text stands at that cell.
    ScriptedUser& expectScreenText(int col, int row, std::string_view text, Where where = Where::current());
    ScriptedUser& expectScreenContains(std::string_view text, Where where = Where::current());
    ScriptedUser& expectScreenLacks(std::string_view text, Where where = Where::current());
    // A message box with that text (possibly wrapped onto several rows) and, when given, that
    // title is up.
    BoxExpectation expectBox(std::string_view text, std::string_view title = {},
                             Where where = Where::current());
    // A dialog (or any window) with that title is up and its title is on the screen.
    ScriptedUser& expectDialog(std::string_view title, Where where = Where::current());
    // The terminal's window title.
    ScriptedUser& expectTitle(std::string_view title, Where where = Where::current());
    // The pointer changes since the previous such expectation (or the start), exactly.
    ScriptedUser& expectPointerHistory(std::vector<PointerState> changes, Where where = Where::current());
    // Any check; GoogleTest assertions inside it that fail end the script like an expectation.
    ScriptedUser& check(std::function<void(Screen&)> check, Where where = Where::current());

    // Runs the editor's entry routine, or another one, with these arguments; returns its result.
    int run(std::vector<std::string> args, Where where = Where::current());
    int run(const EntryRoutine& entry, std::vector<std::string> args, Where where = Where::current());

    // The terminal the program ran on (its screen, title, clock, clipboard, mouse): set it up
    // before run(), read it afterwards.
    pm::display::MemoryTerminal& terminal() { return *terminal_; }
    Screen screen() const { return Screen(*terminal_); }

private:
    friend class BoxExpectation;
    ScriptedUser& add(detail::Step step);

    std::shared_ptr<pm::display::MemoryTerminal> terminal_;
    std::unique_ptr<detail::Script> script_;
};

}  // namespace test_support
