// The terminal display: raw set-up, drawing in one write per flush, input with the Esc delay,
// signals, title, pointer shape and clipboard.
#include "pm/display/terminal/terminal_display.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/key_codes.h"
#include "pm/display/clipboard_text.h"
#include "pm/display/terminal/cp850.h"
#include "pm/display/terminal/desktop_clipboard.h"
#include "pm/display/terminal/input_parser.h"
#include "pm/display/terminal/screen_writer.h"
#include "pm/display/terminal/signal_relay.h"
#include "pm/display/terminal/terminal_profile.h"
#include "pm/display/terminal/terminal_sequences.h"
#include "pm/display/terminal/terminfo.h"
#include "pm/formats/stand_in.h"

namespace pm::terminal {
namespace {

using namespace pm::display;

// Unaffected by changes of the wall clock, so waits measured with it keep their length. 12 s and
// 345678901 ns give 12345.
std::uint64_t monotonic_ms() {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::uint64_t>(now.tv_sec) * 1000u +
           static_cast<std::uint64_t>(now.tv_nsec) / 1000000u;
}

// Raw input: every byte as it comes, no echo, no signals from keys, no XON/XOFF, no output
// processing.
termios raw_modes(const termios& saved) {
    termios raw = saved;
    raw.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON |
                                          IXOFF | IXANY);
    raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    // CSIZE masks several bits, so the old size is cleared before CS8 is set.
    raw.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
    raw.c_cflag |= CS8;
    // A read returns as soon as one byte is there, with no timer; waiting with a limit is left to
    // poll in wait_input().
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    return raw;
}

// The terminal type's name as it can be shown in a message: bytes other than printable ASCII
// become '?'.
std::string printable_name(std::string_view name) {
    std::string out(name);
    // With signed char, bytes from 0x80 up are negative and meet the first test; with unsigned
    // char, the second.
    for (char& c : out)
        if (c < 0x20 || c > 0x7E) c = '?';
    return out;
}

class TerminalDisplay final : public Display {
public:
    TerminalDisplay(int in_fd, int out_fd, bool own_out_fd, const TerminalProfile& profile);
    ~TerminalDisplay() override;

    CellGrid& grid() override { return grid_; }
    void flush() override;
    void set_cursor(const CursorState& cursor) override { cursor_ = cursor; }
    void set_title(std::string_view text) override;
    void set_pointer(PointerShape shape, bool shown) override;
    void set_clipboard(std::string_view text) override;
    std::optional<std::string> get_clipboard() override;
    bool mouse_present() const override { return profile_.mouse; }
    std::vector<InputEvent> wait_input(std::optional<std::uint64_t> timeout_ms) override;
    std::uint64_t now_ms() override { return monotonic_ms(); }

private:
    std::pair<int, int> terminal_size() const;
    void take_signals(std::vector<InputEvent>& events);
    void read_input(std::vector<InputEvent>& events);
    // Draws the whole screen again from the grid, as when something else wrote into the terminal.
    void repaint();
    // Strg+L repaints the screen; it never reaches the window system.
    void take_repaint_keys(std::vector<InputEvent>& events, std::size_t from);
    void lose_terminal(std::vector<InputEvent>& events);
    void write_out(std::string_view bytes);

    int in_fd_;
    int out_fd_;
    bool own_out_fd_;
    TerminalProfile profile_;
    termios saved_{};
    CellGrid grid_{80, 25};
    ScreenWriter writer_;
    InputParser parser_;
    CursorState cursor_{};
    std::string out_;      // the bytes of one flush, kept to reuse its memory
    std::string pending_;  // control strings that go out with the next flush
    std::string title_;
    bool title_unsent_ = false;
    std::optional<PointerShape> pointer_;       // the shape asked for
    std::optional<PointerShape> sent_pointer_;  // the shape the terminal shows
    DesktopClipboard desktop_clipboard_;
    std::optional<SignalRelay> signals_;
    bool hung_up_ = false;  // the terminal is gone: nothing is read or written any more
    std::uint64_t last_byte_ms_ = 0;
};

// The relay is created before the raw modes are set, so a signal or exit right after the change
// already puts back saved_. The size is read last, and the grid, 80 by 25 until then, takes it.
TerminalDisplay::TerminalDisplay(int in_fd, int out_fd, bool own_out_fd, const TerminalProfile& profile)
    : in_fd_(in_fd),
      out_fd_(out_fd),
      own_out_fd_(own_out_fd),
      profile_(profile),
      writer_(profile_),
      parser_(profile_) {
    ::tcgetattr(in_fd_, &saved_);
    const termios raw = raw_modes(saved_);
    const std::string enter = enter_sequence(profile_);
    signals_.emplace(out_fd_, saved_, raw, enter, restore_sequence(profile_));
    ::tcsetattr(in_fd_, TCSANOW, &raw);
    write_out(enter);
    const auto [cols, rows] = terminal_size();
    grid_.resize(cols, rows);
}

// restore_terminal() must come first: the relay's destructor clears in_raw_mode, after which it
// would do nothing. out_fd_ closes last, as restoring writes to it.
TerminalDisplay::~TerminalDisplay() {
    SignalRelay::restore_terminal();
    signals_.reset();
    if (own_out_fd_) ::close(out_fd_);
}

// Asks the output, then the input, and treats a zero width or height like a failed call; without
// an answer from either it assumes 80 by 25.
std::pair<int, int> TerminalDisplay::terminal_size() const {
    winsize size{};
    if (::ioctl(out_fd_, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) {
        if (::ioctl(in_fd_, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) return {80, 25};
    }
    return {size.ws_col, size.ws_row};
}

// Nothing goes out once a hang-up put the terminal back; bytes that were on their way while it
// did are followed by the restore string again, so they leave no mode behind.
void TerminalDisplay::write_out(std::string_view bytes) {
    while (!bytes.empty() && !hung_up_ && SignalRelay::terminal_taken()) {
        const ssize_t n = ::write(out_fd_, bytes.data(), bytes.size());
        if (!SignalRelay::terminal_taken()) {
            SignalRelay::restore_again();
            return;
        }
        if (n > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(n));
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && errno == EAGAIN) {
            pollfd pfd{out_fd_, POLLOUT, 0};
            ::poll(&pfd, 1, 100);
        } else {
            return;  // the terminal is going; reading will tell
        }
    }
}

void TerminalDisplay::flush() {
    if (hung_up_) {
        grid_.clear_changes();
        return;
    }
    out_.clear();
    out_ += pending_;
    pending_.clear();
    // Only the last of the titles set since the last flush is sent.
    if (title_unsent_) out_ += title_sequence(profile_, title_);
    title_unsent_ = false;
    if (pointer_ != sent_pointer_) {
        out_ += pointer_sequence(profile_, *pointer_);
        sent_pointer_ = pointer_;
    }
    writer_.render(grid_, cursor_, out_);
    grid_.clear_changes();
    if (!out_.empty()) write_out(out_);
}

void TerminalDisplay::set_title(std::string_view text) {
    if (text == title_) return;
    title_ = text;
    title_unsent_ = true;
}

void TerminalDisplay::set_pointer(PointerShape shape, bool) {
    // A terminal's pointer cannot be hidden; only its shape follows, with the next flush.
    pointer_ = shape;
}

void TerminalDisplay::set_clipboard(std::string_view text) {
    pending_ += clipboard_sequence(profile_, text);
    desktop_clipboard_.copy(utf8_of_program_text(text));
}

std::optional<std::string> TerminalDisplay::get_clipboard() {
    auto text = desktop_clipboard_.paste();
    if (!text) return std::nullopt;
    return clipboard_text_to_program_text(*text);
}

// The early return keeps this to one event per lost terminal, though SIGHUP, a read error and poll
// can all lead here.
void TerminalDisplay::lose_terminal(std::vector<InputEvent>& events) {
    if (hung_up_) return;
    SignalRelay::restore_terminal();
    hung_up_ = true;
    events.emplace_back(HangupEvent{});
}

void TerminalDisplay::take_signals(std::vector<InputEvent>& events) {
    const SignalRelay::Pending pending = signals_->take();
    if (pending.resumed && !hung_up_) repaint();
    if (pending.resized && !hung_up_) {
        const auto [cols, rows] = terminal_size();
        // SIGWINCH without a real change of size causes no event. Otherwise the writer is
        // invalidated, since the terminal may have moved its contents; the drawing waits for the
        // next flush().
        if (cols != grid_.cols() || rows != grid_.rows()) {
            grid_.resize(cols, rows);
            writer_.invalidate();
            events.emplace_back(ResizeEvent{cols, rows});
        }
    }
    if (pending.shutdown) events.emplace_back(ShutdownEvent{});
    // The program is to end at once; the terminal stays usable until it is put back.
    if (pending.interrupted) events.emplace_back(HangupEvent{});
    if (pending.hangup) lose_terminal(events);
}

void TerminalDisplay::repaint() {
    // The writer clears the screen or draws every cell itself.
    writer_.invalidate();
    title_unsent_ = !title_.empty();
    if (sent_pointer_) pending_ += pointer_sequence(profile_, *sent_pointer_);
    flush();
}

// `from` limits the search to the events of the current read. Several Strg+L in one read cause a
// single repaint; A, Strg+L, B leaves A, B in order.
void TerminalDisplay::take_repaint_keys(std::vector<InputEvent>& events, std::size_t from) {
    const auto is_repaint_key = [](const InputEvent& event) {
        const auto* key = std::get_if<KeyEvent>(&event);
        return key && key->flags == (KC_CHAR | KC_CTRL) && key->ch == 'l';
    };
    const auto first =
        std::remove_if(events.begin() + static_cast<std::ptrdiff_t>(from), events.end(), is_repaint_key);
    if (first == events.end()) return;
    events.erase(first, events.end());
    repaint();
}

void TerminalDisplay::read_input(std::vector<InputEvent>& events) {
    std::array<char, 4096> buffer{};
    const ssize_t n = ::read(in_fd_, buffer.data(), buffer.size());
    if (n > 0) {
        last_byte_ms_ = monotonic_ms();
        const std::size_t before = events.size();
        parser_.feed(std::string_view(buffer.data(), static_cast<std::size_t>(n)), events);
        take_repaint_keys(events, before);
    } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
        lose_terminal(events);  // end of input or a read error
    }
}

std::vector<InputEvent> TerminalDisplay::wait_input(std::optional<std::uint64_t> timeout_ms) {
    std::vector<InputEvent> events;
    const std::uint64_t start = monotonic_ms();
    for (;;) {
        take_signals(events);
        if (!events.empty()) return events;
        const std::uint64_t now = monotonic_ms();
        // The Esc delay settles a pending ESC once no byte followed it in time.
        if (parser_.pending() && now >= last_byte_ms_ + InputParser::kEscDelayMs) {
            parser_.flush_pending(events);
            if (!events.empty()) return events;
        }
        // A paste that went quiet lost its end marker: it ends, and keys are keys again.
        if (parser_.pasting() && now >= last_byte_ms_ + InputParser::kPasteQuietMs) {
            parser_.end_paste(events);
            if (!events.empty()) return events;
            continue;
        }
        std::optional<std::uint64_t> wait;
        if (timeout_ms) {
            const std::uint64_t end = start + *timeout_ms;
            if (now >= end) return events;
            wait = end - now;
        }
        if (parser_.pending() || parser_.pasting()) {
            const int delay = parser_.pasting() ? InputParser::kPasteQuietMs : InputParser::kEscDelayMs;
            const std::uint64_t left = last_byte_ms_ + static_cast<std::uint64_t>(delay) - now;
            wait = wait ? std::min(*wait, left) : left;
        }
        std::array<pollfd, 2> fds{{{signals_->wake_fd(), POLLIN, 0}, {in_fd_, POLLIN, 0}}};
        // After a hang-up only signals are waited for: the terminal would report at once, forever.
        const nfds_t count = hung_up_ ? 1 : 2;
        const int poll_ms = wait ? static_cast<int>(std::min<std::uint64_t>(*wait, 60000)) : -1;
        const bool wait_is_timeout = timeout_ms && !parser_.pending() && !parser_.pasting() && *wait <= 60000;
        const int ready = ::poll(fds.data(), count, poll_ms);
        if (ready < 0 && errno != EINTR) {
            lose_terminal(events);
            return events;
        }
        if (ready > 0 && (fds[0].revents & POLLIN)) signals_->drain_wake_fd();
        if (ready > 0 && count == 2) {
            if (fds[1].revents & POLLIN) {
                read_input(events);
            } else if (fds[1].revents & (POLLHUP | POLLERR | POLLNVAL)) {
                lose_terminal(events);
            }
        }
        take_signals(events);
        if (!events.empty()) return events;
        // A poll that ran out the caller's whole wait has nothing left to wait for.
        if (ready == 0 && wait_is_timeout) return events;
    }
}

// The variable is set and not empty.
bool set_in_environment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

}  // namespace

std::unique_ptr<Display> open_terminal_display() {
    if (!::isatty(STDIN_FILENO)) {
        std::fputs("morvex: Die Standardeingabe ist kein Terminal.\n", stderr);
        std::exit(1);
    }
    int out_fd = STDOUT_FILENO;
    bool own = false;
    if (!::isatty(out_fd)) {
        out_fd = ::open("/dev/tty", O_WRONLY | O_NOCTTY | O_CLOEXEC);
        own = out_fd >= 0;
        if (!own) out_fd = STDIN_FILENO;
    }
    const char* term = std::getenv("TERM");
    TerminalProfile profile = profile_for(read_terminfo(term ? term : "", out_fd));
    if (!profile.cursor_addressing) {
        if (term == nullptr || *term == '\0') {
            std::fputs("morvex: Der Terminaltyp (TERM) ist nicht gesetzt.\n", stderr);
        } else {
            std::fprintf(stderr, "morvex: Das Terminal \"%s\" unterstützt keine Vollbilddarstellung.\n",
                         printable_name(term).c_str());
        }
        std::exit(1);
    }
    TerminalEnvironment environment;
    environment.charset = locale_charset();
    environment.no_color = set_in_environment("NO_COLOR");
    environment.screen_session = set_in_environment("STY");
    environment.tmux_session = set_in_environment("TMUX");
    environment.xterm_version = set_in_environment("XTERM_VERSION");
    apply_environment(profile, term, environment);
    return std::make_unique<TerminalDisplay>(STDIN_FILENO, out_fd, own, profile);
}

}  // namespace pm::terminal
