// What the terminal can do, from its terminfo description: cursor addressing, colours and
// attributes, alternate screen and character set, title, pointer shape, clipboard, cursor
// shape, mouse and paste reports.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pm/display/terminal/terminfo.h"
#include "pm/formats/locale_charset.h"

namespace pm::terminal {

struct TerminalProfile {
    enum class Colors : std::uint8_t {
        None,        // attributes only (reverse, bold, underline)
        Eight,       // 8 colours; bright foregrounds through bold (Linux console, screen)
        Sixteen,     // 8 colours and their bright forms (SGR 90-97, 100-107)
        Palette256,  // the 256-colour palette: the VGA colours as close as it has them
    };
    // The character set of the locale, which the terminal reads and writes.
    using Charset = pm::Charset;

    bool cursor_addressing = false;  // cup in the ANSI form (CSI row ; col H)
    bool cursor_forward = false;     // cuf in the ANSI form (CSI n C)
    bool cursor_back = false;        // cub (CSI n D)
    bool cursor_up = false;          // cuu (CSI n A)
    bool cursor_down = false;        // cud (CSI n B)
    bool column_address = false;     // hpa (CSI n G)
    bool row_address = false;        // vpa (CSI n d)
    // Single moves the description names; empty when it has none.
    std::string home;             // to the top left
    std::string carriage_return;  // to the row's first column
    std::string line_down;        // one row down, same column (never scrolls: not used on the last row)
    std::string backspace;        // one column left
    // Saving the cursor's place and going back to it (sc, rc); both empty when not declared.
    std::string cursor_save;
    std::string cursor_restore;
    // A character written after the last column of a row lands at the start of the next (am).
    bool wraps_at_margin = false;
    // After the last column the cursor stays in its row until the next character (xenl), so
    // that moves to another row, and carriage return, still start from it.
    bool waits_at_margin = false;
    // Erasing: blanks take the current background only where the description says so (bce);
    // without colours the terminal's plain ground is what erased cells show.
    bool erase_with_background = false;
    std::string erase_line;    // el: from the cursor to the end of its row
    bool erase_chars = false;  // ech (CSI n X): n cells from the cursor, which stays
    bool repeat = false;       // rep (CSI n b): the last character n times more
    // rep also repeats a character of several bytes (UTF-8); many terminals and tmux repeat
    // only a character sent as one byte.
    bool repeat_multibyte = false;
    // A full block is sent as a blank of its colour where the terminal has it as a ground.
    bool blocks_as_blanks = true;
    // Scrolling a region of rows: csr (CSI top ; bottom r) with ind and ri; else, where both are
    // declared, by deleting and inserting lines (dl1, il1).
    bool scroll_region = false;
    std::string scroll_forward;
    std::string scroll_reverse;
    std::string insert_line;
    std::string delete_line;
    Colors colors = Colors::None;
    bool bold = false;
    bool underline = false;
    bool reverse = false;
    // Bold, underline and reverse are turned off one by one (SGR 22, 24, 27), where the
    // description ends underline so (or the terminal is of the xterm family); else by a reset.
    bool attributes_off_singly = false;
    Charset charset = Charset::Utf8;
    std::string enter_alternate;  // alternate screen; both empty when there is none
    std::string leave_alternate;
    std::string hide_cursor;  // empty when the cursor cannot be hidden
    std::string show_cursor;
    std::string clear = "\x1b[H\x1b[2J";
    // The alternate character set: the terminal's byte for each VT100 line-drawing character
    // (0 where it has none), and the strings that switch it on and off.
    std::array<char, 128> acs{};
    std::string enter_acs;
    std::string leave_acs;
    std::string enable_acs;    // sent once before the set is used (enacs)
    bool acs_in_utf8 = false;  // the set works in a UTF-8 locale too (no U8)
    // The keys the description names, with their strings.
    struct Key {
        std::string bytes;
        std::uint16_t vk = 0;
        std::uint16_t modifiers = 0;           // KC_SHIFT, KC_CTRL, KC_ALT
        bool yields_to_function_keys = false;  // a function key the parser reads stays that key
    };
    std::vector<Key> keys;
    bool alternate_screen = false;  // smcup and rmcup
    bool title = false;             // OSC 2 (or the description's own title strings)
    std::string title_start = "\x1b]2;";
    std::string title_end = "\a";
    bool title_stack = false;    // CSI 22 t / CSI 23 t keep the title the terminal had
    bool pointer_shape = false;  // OSC 22
    bool clipboard = false;      // OSC 52
    bool cursor_shape = false;   // DECSCUSR (CSI n SP q)
    std::string cursor_shape_reset = "\x1b[0 q";
    bool linux_console = false;    // the Linux console's own cursor shapes (CSI ? n c)
    bool mouse = false;            // mouse reports (1000, 1002, 1006)
    bool bracketed_paste = false;  // paste reports (BE and BD, else 2004)
    std::string paste_on = "\x1b[?2004h";
    std::string paste_off = "\x1b[?2004l";
};

// The profile of a terminal as its description declares it. Terminals of the xterm family
// (by the TERM name) also get what their descriptions have no name for (OSC 22, title stack)
// and the bright colours, whatever the description says.
TerminalProfile profile_for(const TerminalDescription& description);

// The terminal type's name belongs to an emulator of the xterm family.
bool xterm_family(std::string_view term);

// What the environment tells of the terminal beyond its description.
struct TerminalEnvironment {
    TerminalProfile::Charset charset = TerminalProfile::Charset::Utf8;  // the locale's
    bool no_color = false;                                              // NO_COLOR set and not empty
    bool screen_session = false;  // STY: the program runs in a window of GNU screen
    bool tmux_session = false;    // TMUX: the program runs in a pane of tmux
    bool xterm_version = false;   // XTERM_VERSION: xterm itself runs the program
};

// The profile of the terminal type `term` as the environment corrects it: the locale's
// character set, colours, mouse reports inside screen, and rep of multi-byte characters, which
// only xterm itself is known to repeat (a multiplexer between it and the program may not).
void apply_environment(TerminalProfile& profile, std::string_view term,
                       const TerminalEnvironment& environment);

}  // namespace pm::terminal
