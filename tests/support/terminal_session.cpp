// The pseudo-terminal driver: forkpty, libvterm as the screen, polling with deadlines.
#include "tests/support/terminal_session.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vterm.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <stdexcept>

#include "pm/display/terminal/cp850.h"
#include "pm/formats/stand_in.h"

namespace test_support {

using Clock = std::chrono::steady_clock;

// Static functions because libvterm takes plain C function pointers; the session comes back
// through the user pointer.
struct SessionCallbacks {
    static int settermprop(VTermProp prop, VTermValue* value, void* user) {
        auto* session = static_cast<TerminalSession*>(user);
        if (prop == VTERM_PROP_CURSORSHAPE) session->cursor_shape_ = value->number;
        return 1;
    }
    static void output(const char* bytes, std::size_t size, void* user) {
        // Answers of the emulator (to queries of the program) go back as input.
        static_cast<TerminalSession*>(user)->send_keys(std::string_view(bytes, size));
    }
};

namespace {

// The slots are matched by position, with settermprop in the fourth. The table is a global because
// libvterm keeps the pointer instead of copying the table.
const VTermScreenCallbacks kScreenCallbacks = {
    nullptr, nullptr, nullptr, SessionCallbacks::settermprop, nullptr, nullptr, nullptr, nullptr,
};

// The code page 850 byte the display drew a character for: a real character of the code page
// first, then the glyph of a control byte.
std::uint8_t byte_drawn_as(char32_t cp) {
    if (cp == 0) return ' ';
    // Bytes below 0x20 and 0x7F are refused here even if the conversion yields them; the loop
    // below finds them by their glyph.
    if (auto byte = pm::terminal::unicode_to_cp850(cp); byte && *byte >= 0x20 && *byte != 0x7F) return *byte;
    for (int b = 1; b < 0x80; ++b) {
        if ((b < 0x20 || b == 0x7F) && pm::terminal::cp850_glyph(static_cast<std::uint8_t>(b)) == cp)
            return static_cast<std::uint8_t>(b);
    }
    // Also the answer for a real question mark, so a caller that must tell the two apart has to
    // look at the character too.
    return '?';
}

int remaining_ms(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    // Held at 0 because poll takes a negative timeout as waiting without limit.
    return static_cast<int>(std::max<long long>(left, 0));
}

int decode_status(int status) {
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    // The shell's convention: a program killed by SIGKILL (9) gives 128 + 9 = 137.
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

}  // namespace

TerminalSession::TerminalSession(Options options)
    : cols_(options.cols),
      rows_(options.rows),
      term_(std::move(options.term)),
      working_directory_(std::move(options.working_directory)),
      environment_(std::move(options.environment)),
      latin1_(options.latin1) {
    // libvterm takes rows before columns. The emulator is ready before any child is launched, so
    // no output can arrive without a screen.
    vt_ = vterm_new(rows_, cols_);
    vterm_set_utf8(vt_, 1);
    // libvterm keeps this address, so the session must stay where it was built; it is not copyable
    // and is handed out by unique_ptr.
    vterm_output_set_callback(vt_, SessionCallbacks::output, this);
    screen_ = vterm_obtain_screen(vt_);
    vterm_screen_set_callbacks(screen_, &kScreenCallbacks, this);
    // Without this libvterm ignores the program's switch to the alternate screen.
    vterm_screen_enable_altscreen(screen_, 1);
    vterm_screen_reset(screen_, 1);
}

TerminalSession::~TerminalSession() {
    // A set status_ means the child has been reaped and its number may belong to another process,
    // so it must not be signalled. Otherwise the child is killed and waited for, leaving no
    // zombie.
    if (pid_ > 0 && !status_) {
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
    if (master_ >= 0) ::close(master_);
    vterm_free(vt_);
}

// Forks, then runs child in the new process, where it is expected not to return. Status 126 means
// the working directory could not be entered, 127 that child came back.
void TerminalSession::launch(const std::function<void()>& child) {
    winsize size{};
    size.ws_col = static_cast<unsigned short>(cols_);
    size.ws_row = static_cast<unsigned short>(rows_);
    // The size is passed here so that the program finds it right from its first query, without a
    // resize.
    pid_ = ::forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ < 0) throw std::runtime_error("forkpty failed");
    if (pid_ == 0) {
        ::setenv("TERM", term_.c_str(), 1);
        ::unsetenv("DISPLAY");
        ::unsetenv("WAYLAND_DISPLAY");
        // The emulated terminal is neither the caller's xterm nor inside its multiplexer.
        for (const char* name : {"XTERM_VERSION", "TMUX", "STY"}) ::unsetenv(name);
        // putenv keeps the pointer instead of a copy; the strings belong to the session and so
        // last until the exec. Coming after the settings above, an entry can override them.
        for (auto& entry : environment_) ::putenv(entry.data());
        if (!working_directory_.empty() && ::chdir(working_directory_.c_str()) != 0) ::_exit(126);
        child();
        ::_exit(127);
    }
    ::fcntl(master_, F_SETFD, FD_CLOEXEC);
}

std::unique_ptr<TerminalSession> TerminalSession::start(std::vector<std::string> args, Options options,
                                                        std::string program) {
    std::unique_ptr<TerminalSession> session(new TerminalSession(std::move(options)));
    std::vector<std::string> argv_strings;
    argv_strings.push_back(program);
    argv_strings.insert(argv_strings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // The pointers are taken only once argv_strings is complete, since a later insertion could
    // move the strings.
    for (auto& arg : argv_strings) argv.push_back(arg.data());
    argv.push_back(nullptr);
    // execv does not search PATH and returns only on failure, which launch turns into exit status
    // 127.
    session->launch([&] { ::execv(program.c_str(), argv.data()); });
    return session;
}

std::unique_ptr<TerminalSession> TerminalSession::run(std::function<int()> body, Options options) {
    std::unique_ptr<TerminalSession> session(new TerminalSession(std::move(options)));
    // _exit skips the exit handlers and static destructors the child inherited from the test
    // process. Only the low 8 bits of the result reach the parent.
    session->launch([&] { ::_exit(body()); });
    return session;
}

// One write may take only part of the bytes, so it repeats with the rest. After hang_up nothing is
// sent, and on other errors the remainder is dropped.
void TerminalSession::send_keys(std::string_view bytes) {
    while (!bytes.empty() && master_ >= 0) {
        const ssize_t n = ::write(master_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno == EAGAIN) {
            pump(10ms);  // the program is not reading: take its output meanwhile
            continue;
        }
        if (n <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

// Only the first poll waits. Each block read goes to three places: the raw log, the stream parser
// for modes and titles, and the emulator for the screen.
void TerminalSession::pump(std::chrono::milliseconds wait) {
    if (master_ < 0) return;
    int timeout = static_cast<int>(wait.count());
    std::array<char, 16384> buffer{};
    for (;;) {
        pollfd pfd{master_, POLLIN, 0};
        const int ready = ::poll(&pfd, 1, timeout);
        if (ready < 0 && errno == EINTR) continue;
        // A hang-up is still followed by a read, because output written before the program closed
        // its side may be waiting.
        if (ready <= 0 || !(pfd.revents & (POLLIN | POLLHUP))) return;
        const ssize_t n = ::read(master_, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;  // EIO: the program's side is closed
        const std::string_view bytes(buffer.data(), static_cast<std::size_t>(n));
        raw_.append(bytes);
        stream_.feed(bytes);
        show_foreign_output(bytes);
        timeout = 0;  // take what is there, then return
    }
}

// The predicate is tested at least once, even with a deadline of 0. Waits are cut to 50 ms so that
// a condition that does not depend on output is noticed too.
bool TerminalSession::wait_for(const std::function<bool()>& predicate, std::chrono::milliseconds deadline) {
    const auto end = Clock::now() + deadline;
    for (;;) {
        pump();
        if (predicate()) return true;
        if (Clock::now() >= end) return false;
        pump(std::chrono::milliseconds(std::min(remaining_ms(end), 50)));
    }
}

bool TerminalSession::wait_for_text(std::string_view cp850, std::chrono::milliseconds deadline) {
    return wait_for([&] { return screen_contains(cp850); }, deadline);
}

TerminalCell TerminalSession::cell(int col, int row) const {
    VTermScreenCell vcell{};
    TerminalCell result;
    // For a position the emulator does not have, the result is a blank cell in default colours.
    if (vterm_screen_get_cell(screen_, VTermPos{row, col}, &vcell) == 0) {
        result.utf8.push_back(' ');
        return result;
    }
    // Only the base character is taken; combining marks in the later entries are left out.
    const char32_t cp = vcell.chars[0];
    pm::terminal::append_utf8(result.utf8, cp == 0 ? U' ' : cp);
    result.cp850 = byte_drawn_as(cp);
    result.bold = vcell.attrs.bold != 0;
    result.underline = vcell.attrs.underline != 0;
    result.reverse = vcell.attrs.reverse != 0;
    // Default and direct RGB colours both leave -1, so -1 does not prove that the program chose no
    // colour.
    if (VTERM_COLOR_IS_INDEXED(&vcell.fg) && !VTERM_COLOR_IS_DEFAULT_FG(&vcell.fg))
        result.fg = vcell.fg.indexed.idx;
    if (VTERM_COLOR_IS_INDEXED(&vcell.bg) && !VTERM_COLOR_IS_DEFAULT_BG(&vcell.bg))
        result.bg = vcell.bg.indexed.idx;
    return result;
}

std::string TerminalSession::screen_text(int row) const {
    std::string text;
    text.reserve(static_cast<std::size_t>(cols_));
    for (int col = 0; col < cols_; ++col) {
        VTermScreenCell vcell{};
        const bool ok = vterm_screen_get_cell(screen_, VTermPos{row, col}, &vcell) != 0;
        const char32_t cp = ok ? vcell.chars[0] : U' ';
        const std::uint8_t byte = byte_drawn_as(cp);
        // What code page 850 lacks stands as in program text.
        if (byte == '?' && cp != U'?')
            pm::append_program_char(text, cp);
        else
            text += static_cast<char>(byte);
    }
    return text;
}

bool TerminalSession::screen_contains(std::string_view cp850) const {
    // Rows are searched one at a time, so text that wraps onto the next row is not found.
    for (int row = 0; row < rows_; ++row)
        if (screen_text(row).find(cp850) != std::string::npos) return true;
    return false;
}

std::string TerminalSession::dump() const {
    std::string text;
    for (int row = 0; row < rows_; ++row) {
        std::string line;
        for (int col = 0; col < cols_; ++col) line += cell(col, row).utf8;
        text += line + "\n";
    }
    return text;
}

std::string TerminalSession::title() const {
    const auto& twos = stream_.osc(2);
    const auto& zeros = stream_.osc(0);
    // The later of the two kinds is not known from the lists; programs use one of them.
    const auto& titles = twos.empty() ? zeros : twos;
    return titles.empty() ? std::string{} : pm::program_text_of_utf8(titles.back());
}

int TerminalSession::cursor_row() const {
    VTermPos pos{};
    // Positions count from 0 at the top left.
    vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
    return pos.row;
}

int TerminalSession::cursor_col() const {
    VTermPos pos{};
    vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
    return pos.col;
}

// pump sends the program's output through here as well. Called directly, it changes only the
// emulator: the raw log, modes and titles do not see the bytes.
void TerminalSession::show_foreign_output(std::string_view bytes) {
    if (!latin1_) {
        vterm_input_write(vt_, bytes.data(), bytes.size());
        return;
    }
    // A Latin-1 terminal: each byte is its own character (0x80-0x9F the C1 controls).
    std::string utf8;
    // The emulator always reads UTF-8, so byte 0xE9 becomes U+00E9, written as C3 A9. The cast
    // keeps bytes from 0x80 up from turning negative.
    for (char c : bytes) pm::terminal::append_utf8(utf8, static_cast<unsigned char>(c));
    vterm_input_write(vt_, utf8.data(), utf8.size());
}

void TerminalSession::resize(int cols, int rows) {
    cols_ = cols;
    rows_ = rows;
    // The emulator changes size before the program is told, so the redraw that follows lands on a
    // screen of the new size.
    vterm_set_size(vt_, rows, cols);
    winsize size{};
    size.ws_col = static_cast<unsigned short>(cols);
    size.ws_row = static_cast<unsigned short>(rows);
    ::ioctl(master_, TIOCSWINSZ, &size);
}

void TerminalSession::send_signal(int sig) {
    if (pid_ > 0 && !status_) ::kill(pid_, sig);
}

void TerminalSession::hang_up() {
    if (master_ >= 0) ::close(master_);
    // The value -1 turns pump and send_keys into no-ops and keeps the destructor from closing the
    // descriptor again.
    master_ = -1;
}

// Callers check status_ first: once the child has been reaped, waitpid never reports it again and
// this would run to the deadline.
std::optional<int> TerminalSession::wait_child(int flags, std::chrono::milliseconds deadline) {
    const auto end = Clock::now() + deadline;
    for (;;) {
        int status = 0;
        if (::waitpid(pid_, &status, WNOHANG | flags) == pid_) {
            // A stopped program is still alive, so its state is returned but not recorded as an
            // exit status.
            if (!WIFSTOPPED(status)) status_ = decode_status(status);
            return status;
        }
        if (Clock::now() >= end) return std::nullopt;
        // Keep reading meanwhile: a program writing to a full terminal would never end.
        if (master_ >= 0) {
            pump(10ms);
        } else {
            ::poll(nullptr, 0, 10);
        }
    }
}

std::optional<int> TerminalSession::exit_status(std::chrono::milliseconds deadline) {
    if (!status_ && !wait_child(0, deadline)) return std::nullopt;
    // Collects what the program wrote just before it ended, so that the screen and modes are final
    // when the caller looks.
    pump();
    return status_;
}

bool TerminalSession::wait_stopped(std::chrono::milliseconds deadline) {
    if (status_) return false;
    // WUNTRACED makes waitpid report stops as well as exits. If the program ends instead,
    // wait_child records its status and the answer is false.
    const auto status = wait_child(WUNTRACED, deadline);
    return status && WIFSTOPPED(*status);
}

std::string modes_left_on(const TerminalSession& session) {
    std::string left;
    // A mode the program never set is empty and equals neither true nor false, so only modes it
    // touched are listed.
    if (session.mode(1049) == true) left += "alternate screen; ";
    for (int mode : {1000, 1002, 1003, 1006, 2004})
        if (session.mode(mode) == true) left += "mode " + std::to_string(mode) + "; ";
    if (session.mode(25) == false) left += "cursor hidden; ";
    return left;
}

}  // namespace test_support
