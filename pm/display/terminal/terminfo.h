// What the terminfo database says about the terminal (kept apart: its header defines many macros).
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pm::terminal {

// The capabilities of one terminal type that the display uses, as its description declares
// them: strings without padding, empty when not declared; parameterised strings expanded for
// sample values, so that their form can be checked without the database.
struct TerminalDescription {
    std::string name;    // the TERM name
    bool found = false;  // the database has a description of it
    int colors = 0;
    std::string address_sample;  // cup for row 4, column 9
    std::string forward_sample;  // cuf for 3 columns
    // Further moves and edits, expanded for sample values in the same way.
    std::string back_sample;           // cub for 3 columns
    std::string up_sample;             // cuu for 3 rows
    std::string down_sample;           // cud for 3 rows
    std::string column_sample;         // hpa for column 9
    std::string row_sample;            // vpa for row 4
    std::string erase_chars_sample;    // ech for 5 cells
    std::string repeat_sample;         // rep of 'x' 5 times
    std::string region_sample;         // csr for rows 2 to 9
    std::string home;                  // home
    std::string line_start;            // cr
    std::string line_down;             // cud1
    std::string backspace;             // cub1
    std::string cursor_save;           // sc
    std::string cursor_restore;        // rc
    std::string erase_line;            // el
    std::string index;                 // ind
    std::string reverse_index;         // ri
    std::string line_insert;           // il1
    std::string line_delete;           // dl1
    bool erase_in_background = false;  // bce
    bool wraps_at_margin = false;      // am
    bool waits_at_margin = false;      // xenl
    // setaf and setab for the colours 1, 9 and 200.
    std::array<std::string, 3> foreground;
    std::array<std::string, 3> background;
    std::string enter_alternate;  // smcup
    std::string leave_alternate;  // rmcup
    std::string hide_cursor;      // civis
    std::string show_cursor;      // cnorm
    std::string clear;
    std::string bold;
    std::string underline;          // smul
    std::string underline_end;      // rmul
    std::string reverse;            // rev
    std::string line_drawing;       // acsc
    std::string enter_acs;          // smacs
    std::string leave_acs;          // rmacs
    std::string enable_acs;         // enacs
    bool acs_lost_in_utf8 = false;  // U8: in UTF-8 the terminal ignores the alternate set
    std::string mouse_key;          // kmous
    // The key strings it names (kcuu1, kf5, kUP5, ...), by capability name.
    std::vector<std::pair<std::string, std::string>> keys;
    // Extended capabilities.
    std::string mouse_mode;          // XM
    std::string set_selection;       // Ms
    std::string title_start;         // TS
    std::string title_end;           // fsl
    std::string cursor_style;        // Ss
    std::string cursor_style_reset;  // Se
    std::string paste_on;            // BE
    std::string paste_off;           // BD
};

// Reads the description of the terminal type `term` (none for an empty name), for the
// terminal on fd.
TerminalDescription read_terminfo(std::string_view term, int fd);

// A terminfo string without its padding ($<...>).
std::string without_padding(std::string_view cap);

// The key capabilities read_terminfo reads: those whose keys profile_for knows (defined beside
// them).
const std::vector<std::string>& key_capabilities();

}  // namespace pm::terminal
