// The terminal display on a real pseudo-terminal: drawing, keys as terminals send them, the Esc
// delay, resize, shutdown, hang-up, and the terminal put back at exit and on fatal signals.
#include "pm/display/terminal/terminal_display.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>

#include "platform/window.h"
#include "pm/display/glyphs.h"
#include "tests/support/terminal_session.h"

namespace {

using namespace pm::display;
using test_support::TerminalSession;

// Writes the whole row: columns past the end of the text get 0x20, so a shorter text leaves
// nothing of a longer one that stood there before. Text wider than the grid is cut at the last
// column. Nothing reaches the terminal before the flush at the end.
void show(Display& display, int row, std::string_view text, Attr attr = {}) {
    for (int col = 0; col < display.grid().cols(); ++col) {
        // The bytes are code page 850, so they go through an unsigned type: 0x81 has to stay 0x81
        // and not turn negative where char is signed.
        const std::uint8_t ch = col < static_cast<int>(text.size())
                                    ? static_cast<std::uint8_t>(text[static_cast<std::size_t>(col)])
                                    : std::uint8_t{0x20};
        display.grid().set(col, row, pm::display::cp850_cell(ch, attr));
    }
    display.flush();
}

// The tests wait for exactly these strings on the screen, so a change of format here has to be
// made in their expected texts too. snprintf cuts a long paste to the 79 characters that fit.
std::string describe(const InputEvent& event) {
    char text[80];
    if (const auto* key = std::get_if<KeyEvent>(&event)) {
        std::snprintf(text, sizeof text, "K fl=%04x ch=%02x vk=%02x", key->flags, key->ch, key->vk);
    } else if (const auto* mouse = std::get_if<MouseEvent>(&event)) {
        std::snprintf(text, sizeof text, "M %d b%d %d,%d", static_cast<int>(mouse->kind), mouse->button,
                      mouse->col, mouse->row);
    } else if (const auto* paste = std::get_if<PasteEvent>(&event)) {
        std::snprintf(text, sizeof text, "P %s", paste->text.c_str());
    } else if (const auto* resize = std::get_if<ResizeEvent>(&event)) {
        std::snprintf(text, sizeof text, "R %dx%d", resize->cols, resize->rows);
    } else if (std::holds_alternative<ShutdownEvent>(event)) {
        std::snprintf(text, sizeof text, "S");
    } else {
        std::snprintf(text, sizeof text, "H");
    }
    return text;
}

// The program in the child: shows each event on the next row; 'q' ends it with status 0.
// After a hang-up it checks that waiting still waits, and ends with 0 if so.
int echo_events() {
    auto display = pm::terminal::open_terminal_display();
    show(*display, 0, "bereit");
    int row = 1;
    for (;;) {
        for (const auto& event : display->wait_input(std::nullopt)) {
            // The flags are compared whole, not masked. Ctrl+Q also carries ch=71, which is 'q',
            // but comes with fl=0011, so it is shown like other keys and does not end the program.
            if (const auto* key = std::get_if<KeyEvent>(&event);
                key && key->flags == KC_CHAR && key->ch == 'q')
                return 0;
            // After a hang-up there is no screen to report on, so the result goes into the exit
            // status. The 200 ms wait has to come back empty and to have lasted at least 150 ms;
            // an event or an early return gives 3.
            if (std::holds_alternative<HangupEvent>(event)) {
                const std::uint64_t before = display->now_ms();
                const auto more = display->wait_input(200);
                return more.empty() && display->now_ms() - before >= 150 ? 0 : 3;
            }
            // By the time the event is delivered the grid must already have the size it names. A
            // mismatch ends the child with 4, and the "R" line the test waits for is not drawn.
            if (const auto* resize = std::get_if<ResizeEvent>(&event)) {
                if (display->grid().cols() != resize->cols || display->grid().rows() != resize->rows)
                    return 4;
            }
            show(*display, row, describe(event));
            // Runs through rows 1 to rows-1 and starts over, leaving row 0 to "bereit". With 24
            // rows, 22 gives 22 % 23 + 1 = 23, and 23 gives 1. The grid needs at least two rows,
            // or the modulo divides by zero.
            row = row % (display->grid().rows() - 1) + 1;
        }
    }
}

// Returns only after "bereit" is on the screen, hence after the display has been opened. A key or
// signal sent earlier could meet a terminal and signal handlers not yet set up. The check is an
// EXPECT because ASSERT cannot be used in a function that returns a value.
std::unique_ptr<TerminalSession> echo_session(test_support::TerminalOptions options = {}) {
    auto session = TerminalSession::run(echo_events, options);
    EXPECT_TRUE(session->wait_for_text("bereit")) << session->dump();
    return session;
}

void expect_terminal_restored(const TerminalSession& s) {
    EXPECT_EQ(test_support::modes_left_on(s), "");
    // Compares with false, not with "not true": a mode that was neither set nor reset reads as
    // nullopt and fails here. The helper therefore fits only sessions that entered the alternate
    // screen, not the Linux console.
    EXPECT_EQ(s.mode(1049), false) << "alternate screen left";
}

TEST(TerminalDisplay, EntersAlternateScreenWithMouseAndPasteModes) {
    auto s = echo_session();
    // 1049 is the alternate screen, 1000, 1002 and 1006 are the mouse modes, and 2004 is bracketed
    // paste.
    for (int mode : {1049, 1000, 1002, 1006, 2004}) EXPECT_EQ(s->mode(mode), true) << mode;
    s->send_keys("q");
    EXPECT_EQ(s->exit_status(), 0);
    expect_terminal_restored(*s);
}

TEST(TerminalDisplay, DrawsCodePage850WithColours) {
    auto s = TerminalSession::run([] {
        auto display = pm::terminal::open_terminal_display();
        // The literal is split before the "e" because a hex escape takes as many hex digits as
        // follow: "\xe1e" would be read as one number.
        show(*display, 2,
             "Gr\x81\xe1"
             "e \xc9\xcd\xbb \x01",
             Attr{Color::White, Color::Blue, Underline});
        // Keeps the child alive, and its drawing on the screen, until the test has looked at the
        // cells and sends a key.
        display->wait_input(std::nullopt);
        return 0;
    });
    ASSERT_TRUE(
        s->wait_for_text("Gr\x81\xe1"
                         "e \xc9\xcd\xbb \x01"))
        << s->dump();
    // Columns count from 0 in code page 850 bytes, one cell each: G, r, 0x81, then 0xe1 in column
    // 3; the frame takes 6 to 8 and 0x01 lands in column 10.
    EXPECT_EQ(s->cell(3, 2).utf8, "\xc3\x9f");       // sharp s
    EXPECT_EQ(s->cell(10, 2).utf8, "\xe2\x98\xba");  // the smiley of 0x01
    // 231 and 19 are the 256-colour indices that the palette test lists for White and Blue, so
    // this holds only while the session's default terminal type has that depth.
    EXPECT_EQ(s->cell(0, 2).fg, 231);
    EXPECT_EQ(s->cell(0, 2).bg, 19);
    EXPECT_TRUE(s->cell(0, 2).underline);
    // Row 3 was not written by show(), so this is the ground of an untouched cell: 248, the index
    // of LightGray.
    EXPECT_EQ(s->cell(0, 3).bg, 248);
    s->send_keys("x");
    EXPECT_EQ(s->exit_status(), 0);
}

struct KeyCase {
    const char* what;
    std::string bytes;
    std::string shown;
};

// The cases share one session and earlier lines stay on the screen, so each expected text has to
// differ from the others; a repeated one would be found at once in an old row.
TEST(TerminalDisplay, KeysArriveAsTerminalsSendThem) {
    // The control bytes arrive as keys only if the terminal driver no longer acts on them itself.
    // Mouse reports count from 1 and events from 0, so column 5, row 3 becomes 4,2, and button
    // code 0 becomes button 1. The umlaut's two UTF-8 bytes become the single code page 850 byte
    // 0x94.
    const KeyCase cases[] = {
        {"F3", "\x1bOR", "K fl=0002 ch=00 vk=22"},
        {"F10", "\x1b[21~", "K fl=0002 ch=00 vk=29"},
        {"Alt+D",
         "\x1b"
         "d",
         "K fl=0021 ch=64 vk=00"},
        {"Ctrl+S, not flow control", "\x13", "K fl=0011 ch=73 vk=00"},
        {"Ctrl+Q, not flow control", "\x11", "K fl=0011 ch=71 vk=00"},
        {"Ctrl+C, not a signal", "\x03", "K fl=0011 ch=63 vk=00"},
        {"Ctrl+Z, not a stop", "\x1a", "K fl=0011 ch=7a vk=00"},
        {"Ctrl+backslash, not a quit", "\x1c", "K fl=0011 ch=5c vk=00"},
        {"Enter as CR, not translated", "\r", "K fl=0003 ch=0d vk=08"},
        {"umlaut", "\xc3\xb6", "K fl=0001 ch=94 vk=00"},
        {"mouse click", "\x1b[<0;5;3M", "M 0 b1 4,2"},
        {"paste", "\x1b[200~Hallo\x1b[201~", "P Hallo"},
    };
    auto s = echo_session();
    for (const auto& c : cases) {
        s->send_keys(c.bytes);
        EXPECT_TRUE(s->wait_for_text(c.shown)) << c.what << "\n" << s->dump();
    }
    s->send_keys("q");
    EXPECT_EQ(s->exit_status(), 0);
}

TEST(TerminalDisplay, LoneEscBecomesEscAfterTheDelay) {
    auto s = echo_session();
    // An Esc byte may also begin a sequence, such as F3's ESC O R. Nothing follows it here, so
    // only the passing of time can turn it into a key.
    s->send_keys("\x1b");
    EXPECT_TRUE(s->wait_for_text("K fl=0002 ch=00 vk=0f")) << s->dump();
    s->send_keys("q");
    EXPECT_EQ(s->exit_status(), 0);
}

TEST(TerminalDisplay, PasteThatLostItsEndMarkerEndsWhenQuiet) {
    auto s = echo_session();
    s->send_keys("\x1b[200~Hallo");
    EXPECT_TRUE(s->wait_for_text("P Hallo")) << s->dump();
    // Were the paste still open, these bytes would be collected as pasted text and no key would be
    // shown.
    s->send_keys("\x1bOR");
    EXPECT_TRUE(s->wait_for_text("K fl=0002 ch=00 vk=22")) << "F3 is a key again\n" << s->dump();
    s->send_keys("q");
    EXPECT_EQ(s->exit_status(), 0);
}

TEST(TerminalDisplay, ResizeIsReportedWithTheNewGrid) {
    auto s = echo_session();
    s->resize(100, 30);
    EXPECT_TRUE(s->wait_for_text("R 100x30")) << s->dump();
    s->send_keys("q");
    EXPECT_EQ(s->exit_status(), 0);
}

TEST(TerminalDisplay, SigtermIsAShutdownRequestAndTheProgramGoesOn) {
    auto s = echo_session();
    s->send_signal(SIGTERM);
    // One letter is enough, as "bereit" holds no capital S and nothing else has been drawn yet.
    EXPECT_TRUE(s->wait_for_text("S")) << s->dump();
    EXPECT_EQ(s->mode(1049), true) << "still on the alternate screen";
    s->send_keys("q");
    EXPECT_EQ(s->exit_status(), 0);
    expect_terminal_restored(*s);
}

TEST(TerminalDisplay, HangupIsReportedAndWaitingAfterItDoesNotSpin) {
    auto s = echo_session();
    s->hang_up();
    // No 'q' can be sent any more, so 0 has to come from the hang-up branch of echo_events(),
    // which also measures that the next wait really waits.
    EXPECT_EQ(s->exit_status(), 0);
}

TEST(TerminalDisplay, InterruptsAreReportedAsNobodyAnsweringAndTheProgramEndsItself) {
    // No key is sent, so status 0 means that echo_events() received a HangupEvent and returned.
    // Each signal ends its child, hence a new session for each.
    for (int sig : {SIGINT, SIGQUIT}) {
        auto s = echo_session();
        s->send_signal(sig);
        EXPECT_EQ(s->exit_status(), 0) << "ended by signal " << sig << " instead of by itself";
        expect_terminal_restored(*s);
    }
}

TEST(TerminalDisplay, SighupRestoresTheTerminalAtOnce) {
    auto s = echo_session();
    // Only the signal is sent and the terminal stays, so the restored modes can be checked, which
    // hang_up() does not allow.
    s->send_signal(SIGHUP);
    EXPECT_EQ(s->exit_status(), 0);
    expect_terminal_restored(*s);
}

std::size_t count(const std::string& text, std::string_view what) {
    std::size_t n = 0;
    // Searching on from at + 1 also counts overlapping matches: "aa" is found twice in "aaa".
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(TerminalDisplay, StopGivesTheTerminalBackAndContinueTakesItAgain) {
    auto s = echo_session();
    s->send_signal(SIGTSTP);
    EXPECT_TRUE(s->wait_for([&] { return s->mode(1049) == false; })) << "restored while stopped";
    EXPECT_EQ(test_support::modes_left_on(*s), "");
    // Continued only once it has stopped, as a shell's fg does.
    ASSERT_TRUE(s->wait_stopped());
    // A SIGCONT that came before the stop would wake nothing, and the child would then stay
    // stopped through the checks below.
    s->send_signal(SIGCONT);
    // The child drew "bereit" only once, at its start. Seeing it again on the re-entered alternate
    // screen means the display repainted it from its own grid.
    EXPECT_TRUE(s->wait_for([&] {
        return s->mode(1049) == true && s->mode(1000) == true && s->screen_contains("bereit");
    })) << "redrawn after continuing\n"
        << s->dump();
    s->send_keys("\x13");  // and it reads keys raw again: Ctrl+S is a key
    EXPECT_TRUE(s->wait_for_text("K fl=0011 ch=73 vk=00")) << s->dump();
    s->send_keys("q");
    EXPECT_EQ(s->exit_status(), 0);
}

TEST(TerminalDisplay, ContinueAfterAStopFromOutsideSetsTheTerminalUpAgain) {
    auto s = echo_session();
    s->send_signal(SIGSTOP);
    s->send_signal(SIGCONT);
    // SIGSTOP cannot be caught, so nothing is restored before the stop and mode 1049 reads true
    // all along. Only the output shows the second setup: one enter string from the start, one
    // after continuing.
    EXPECT_TRUE(s->wait_for([&] { return count(s->raw_output(), "\x1b[?1049h") == 2; })) << "entered again";
    s->send_keys("q");
    EXPECT_EQ(s->exit_status(), 0);
}

struct FatalCase {
    const char* what;
    void (*die)();
};

TEST(TerminalDisplay, FatalSignalsRestoreTheTerminalFirst) {
    const FatalCase cases[] = {
        {"abort", [] { std::abort(); }},
        {"SIGSEGV", [] { std::raise(SIGSEGV); }},
        {"SIGBUS from outside", [] { std::raise(SIGBUS); }},
    };
    for (const auto& c : cases) {
        auto die = c.die;
        auto s = TerminalSession::run([die] {
            auto display = pm::terminal::open_terminal_display();
            show(*display, 0, "bereit");
            // Holds the child until the test has seen the drawing; only then is there a changed
            // terminal for the signal to interrupt.
            display->wait_input(std::nullopt);
            die();
            return 0;
        });
        ASSERT_TRUE(s->wait_for_text("bereit")) << c.what;
        s->send_keys("x");
        const auto status = s->exit_status();
        ASSERT_TRUE(status.has_value()) << c.what;
        // Restoring must not swallow the signal: a child that carried on after die() would reach
        // its return 0.
        EXPECT_NE(*status, 0) << c.what;
        expect_terminal_restored(*s);
    }
}

TEST(TerminalDisplay, TitleIsFilteredAndTheOldTitleComesBack) {
    auto s = TerminalSession::run([] {
        auto display = pm::terminal::open_terminal_display();
        display->set_title("MORVEX -- C:\\a\x1b]2;b\a.txt");
        show(*display, 0, "bereit");
        display->wait_input(std::nullopt);
        return 0;
    });
    ASSERT_TRUE(s->wait_for_text("bereit")) << s->dump();
    // Had the ESC in the name gone through, its "]2;b" would count as a second title. The ASSERT
    // also guards the index below.
    ASSERT_EQ(s->osc(2).size(), 1u);
    EXPECT_EQ(s->osc(2)[0], "MORVEX -- C:\\a\xe2\x86\x90]2;b\xe2\x80\xa2.txt");
    s->send_keys("x");
    EXPECT_EQ(s->exit_status(), 0);
    // Undoes the title push that enter_sequence() sends first for xterm.
    EXPECT_NE(s->raw_output().find("\x1b[23;0t"), std::string::npos) << "title popped";
}

// The pointer shape goes out with the next flush; one set and reset before it sends nothing.
TEST(TerminalDisplay, PointerShapesGoOutWithTheNextFlush) {
    auto s = TerminalSession::run([] {
        auto display = pm::terminal::open_terminal_display();
        display->set_pointer(PointerShape::Arrow, true);
        show(*display, 0, "eins");
        // Wait is replaced by Arrow before the flush, and Arrow is what was sent last, so "zwei"
        // goes out with no pointer string.
        display->set_pointer(PointerShape::Wait, true);
        display->set_pointer(PointerShape::Arrow, true);
        show(*display, 1, "zwei");
        display->set_pointer(PointerShape::Wait, true);
        show(*display, 2, "drei");
        display->wait_input(std::nullopt);
        return 0;
    });
    ASSERT_TRUE(s->wait_for_text("drei")) << s->dump();
    // Three flushes but two strings: the first Arrow is sent although no other shape came before
    // it, the middle flush sends none, and the last sends Wait.
    EXPECT_EQ(s->osc(22), (std::vector<std::string>{"left_ptr", "watch"}));
    s->send_keys("x");
    EXPECT_EQ(s->exit_status(), 0);
}

TEST(TerminalDisplay, StandardInputNotATerminalEndsWithStatusOne) {
    auto s = TerminalSession::run([] {
        const int null = ::open("/dev/null", O_RDONLY);
        ::dup2(null, STDIN_FILENO);
        // Has to end the process itself with status 1; going on would reach the return 0. Only
        // standard input was replaced, so the message still appears on the screen.
        pm::terminal::open_terminal_display();
        return 0;
    });
    EXPECT_EQ(s->exit_status(), 1);
    EXPECT_TRUE(s->screen_contains("Standardeingabe ist kein Terminal")) << s->dump();
    EXPECT_EQ(s->mode(1049), std::nullopt) << "the terminal was not touched";
}

TEST(TerminalDisplay, LinuxConsoleGetsNoAlternateScreenAndIsWipedAtExit) {
    test_support::TerminalOptions options;
    options.term = "linux";
    auto s = echo_session(options);
    // nullopt, not false: the mode was not even reset, since this terminal type declares no
    // alternate screen.
    EXPECT_EQ(s->mode(1049), std::nullopt);
    s->send_keys("q");
    EXPECT_EQ(s->exit_status(), 0);
    // With no alternate screen to leave, the drawing would stay in front of the shell unless it is
    // erased.
    EXPECT_FALSE(s->screen_contains("bereit")) << s->dump();
    EXPECT_EQ(s->mode(2004), std::nullopt) << "the console has no paste reports";
}

}  // namespace
