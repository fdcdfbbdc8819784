// Runs the built program (or a function) in a pseudo-terminal and reads its screen through a
// terminal emulator: keys in as a terminal sends them, screen, title, modes and exit status out.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/terminal_stream.h"

struct VTerm;
struct VTermScreen;

namespace test_support {

using namespace std::chrono_literals;

// One cell of the emulated screen.
struct TerminalCell {
    std::string utf8;          // its character as UTF-8 (a space when empty)
    std::uint8_t cp850 = ' ';  // the same as a code page 850 byte ('?' when it has none)
    bool bold = false;
    bool underline = false;
    bool reverse = false;
    int fg = -1;  // palette index, -1 for the terminal's default
    int bg = -1;
};

struct TerminalOptions {
    int cols = 80;
    int rows = 25;
    std::string term = "xterm-256color";
    std::string working_directory;         // empty: the test's own
    std::vector<std::string> environment;  // NAME=value set for the program besides TERM
    bool latin1 = false;                   // the terminal reads and writes ISO-8859-1 instead of UTF-8
};

class TerminalSession {
public:
    using Options = TerminalOptions;
    static constexpr std::chrono::milliseconds kDefaultDeadline = 10s;

    // Starts the program (by default the built editor) with the arguments in a new
    // pseudo-terminal. The desktop's clipboard is out of reach (DISPLAY and WAYLAND_DISPLAY unset).
    static std::unique_ptr<TerminalSession> start(std::vector<std::string> args, Options options = {},
                                                  std::string program = MORVEX_BINARY);
    // Runs the function in a child process on a new pseudo-terminal; what it returns is the
    // child's exit status.
    static std::unique_ptr<TerminalSession> run(std::function<int()> body, Options options = {});
    ~TerminalSession();
    TerminalSession(const TerminalSession&) = delete;
    TerminalSession& operator=(const TerminalSession&) = delete;

    // Input, as a terminal sends it ("\x1bOR" is F3, "\x1b" "d" Alt+D).
    void send_keys(std::string_view bytes);
    // Takes in what the program wrote, waiting up to wait for the first bytes.
    void pump(std::chrono::milliseconds wait = 0ms);
    // Pumps until the predicate holds or the deadline passes; says whether it held.
    bool wait_for(const std::function<bool()>& predicate,
                  std::chrono::milliseconds deadline = kDefaultDeadline);
    // Waits for a text (code page 850) anywhere on the screen.
    bool wait_for_text(std::string_view cp850, std::chrono::milliseconds deadline = kDefaultDeadline);

    int cols() const { return cols_; }
    int rows() const { return rows_; }
    // A row as code page 850 bytes, the glyphs of control bytes given back as those bytes, so
    // that it reads like the display's own rows.
    // A row as program text: code page 850, with stand-ins for what the code page lacks.
    std::string screen_text(int row) const;
    bool screen_contains(std::string_view cp850) const;
    TerminalCell cell(int col, int row) const;
    // The screen, one line per row, for failure messages.
    std::string dump() const;

    // The title set with OSC 0 or 2, as code page 850; empty when none was set.
    std::string title() const;
    // The last state of a DEC private mode (1000, 1002, 1006 mouse, 2004 paste, 1049 alternate
    // screen, 25 cursor visible); nothing if the program never set it.
    std::optional<bool> mode(int number) const { return stream_.mode(number); }
    const std::vector<std::string>& osc(int number) const { return stream_.osc(number); }
    const std::string& raw_output() const { return raw_; }
    int cursor_row() const;
    int cursor_col() const;
    int cursor_shape() const { return cursor_shape_; }  // libvterm's VTERM_PROP_CURSORSHAPE_*

    // Output of something else that writes to the terminal (a background job), drawn at once.
    void show_foreign_output(std::string_view bytes);
    // Changes the terminal's size; the program gets SIGWINCH.
    void resize(int cols, int rows);
    void send_signal(int sig);
    // Closes the terminal's side of the pseudo-terminal: the program's terminal hangs up.
    void hang_up();
    // The exit status (or 128 + signal number), once the program has ended within the deadline.
    std::optional<int> exit_status(std::chrono::milliseconds deadline = kDefaultDeadline);
    // Whether the program stopped (as job control sees it, the way a shell waits for it) within
    // the deadline.
    bool wait_stopped(std::chrono::milliseconds deadline = kDefaultDeadline);

private:
    TerminalSession(Options options);
    void launch(const std::function<void()>& child);
    // Reads the terminal until waitpid with the flags reports the program; its wait status.
    std::optional<int> wait_child(int flags, std::chrono::milliseconds deadline);
    friend struct SessionCallbacks;

    int cols_;
    int rows_;
    std::string term_;
    std::string working_directory_;
    std::vector<std::string> environment_;
    bool latin1_;
    int master_ = -1;
    pid_t pid_ = -1;
    std::optional<int> status_;
    VTerm* vt_ = nullptr;
    VTermScreen* screen_ = nullptr;
    TerminalStream stream_;
    std::string raw_;
    int cursor_shape_ = 0;
};

// What the program left switched on when it ended: the alternate screen, mouse or paste
// reports, a hidden cursor. Empty when the terminal was put back.
std::string modes_left_on(const TerminalSession& session);

}  // namespace test_support
