// Reading the terminal's description from terminfo through ncurses, once at start.
#include "pm/display/terminal/terminfo.h"

#include <curses.h>
#include <term.h>

#include <algorithm>

namespace pm::terminal {
namespace {

// Loads one terminal type's entry, copies its strings, numbers and flags into a
// TerminalDescription, and releases the entry again. The helpers look names up in the entry that
// ncurses keeps in the global cur_term, so they work only between setupterm and del_curterm.
// String lookups pass through capability and without_padding, which leave an empty string for what
// the entry lacks.
constexpr std::array kColorSamples = {1, 9, 200};

// tigetstr answers (char*)-1 for a name that is not a string capability and null for one the entry
// lacks; both become null here.
const char* capability(const char* name) {
    const char* value = tigetstr(const_cast<char*>(name));
    return value == nullptr || value == reinterpret_cast<const char*>(-1) ? nullptr : value;
}

std::string plain(const char* name) {
    const char* value = capability(name);
    return value ? without_padding(value) : std::string{};
}

// tiparm returns a buffer that ncurses reuses, so the result is copied before the next expansion.
template <typename... Args>
std::string expanded(const char* name, Args... args) {
    const char* value = capability(name);
    if (value == nullptr) return {};
    const char* result = tiparm(value, args...);
    return result ? without_padding(result) : std::string{};
}

}  // namespace

// For "ab$<5>c", i jumps from the '$' at 2 to the '>' at 5, and the loop's step goes on to 'c',
// giving "abc". A "$<" with no '>' after it is kept as text.
std::string without_padding(std::string_view cap) {
    std::string out;
    out.reserve(cap.size());
    for (std::size_t i = 0; i < cap.size(); ++i) {
        if (cap[i] == '$' && i + 1 < cap.size() && cap[i + 1] == '<') {
            const std::size_t end = cap.find('>', i);
            if (end != std::string_view::npos) {
                i = end;
                continue;
            }
        }
        out += cap[i];
    }
    return out;
}

TerminalDescription read_terminfo(std::string_view term, int fd) {
    TerminalDescription d;
    d.name = term;
    int error = 0;
    // With a place for the error code, setupterm returns on failure instead of printing a message
    // and ending the program.
    if (term.empty() || setupterm(d.name.c_str(), fd, &error) != OK) return d;
    d.found = true;
    // tigetnum is negative for an absent number, which becomes 0 colours.
    d.colors = std::max(tigetnum(const_cast<char*>("colors")), 0);
    d.address_sample = expanded("cup", 4, 9);
    d.forward_sample = expanded("cuf", 3);
    d.back_sample = expanded("cub", 3);
    d.up_sample = expanded("cuu", 3);
    d.down_sample = expanded("cud", 3);
    d.column_sample = expanded("hpa", 9);
    d.row_sample = expanded("vpa", 4);
    d.erase_chars_sample = expanded("ech", 5);
    d.repeat_sample = expanded("rep", 'x', 5);
    d.region_sample = expanded("csr", 2, 9);
    d.home = plain("home");
    d.line_start = plain("cr");
    d.line_down = plain("cud1");
    d.backspace = plain("cub1");
    d.cursor_save = plain("sc");
    d.cursor_restore = plain("rc");
    d.erase_line = plain("el");
    d.index = plain("ind");
    d.reverse_index = plain("ri");
    d.line_insert = plain("il1");
    d.line_delete = plain("dl1");
    // tigetflag gives -1 for a name that is not a flag, so a plain truth test would count it as
    // set.
    d.erase_in_background = tigetflag(const_cast<char*>("bce")) > 0;
    d.wraps_at_margin = tigetflag(const_cast<char*>("am")) > 0;
    d.waits_at_margin = tigetflag(const_cast<char*>("xenl")) > 0;
    for (std::size_t i = 0; i < kColorSamples.size(); ++i) {
        d.foreground[i] = expanded("setaf", kColorSamples[i]);
        d.background[i] = expanded("setab", kColorSamples[i]);
    }
    d.enter_alternate = plain("smcup");
    d.leave_alternate = plain("rmcup");
    d.hide_cursor = plain("civis");
    d.show_cursor = plain("cnorm");
    d.clear = plain("clear");
    d.bold = plain("bold");
    d.underline = plain("smul");
    d.underline_end = plain("rmul");
    d.reverse = plain("rev");
    d.line_drawing = plain("acsc");
    d.enter_acs = plain("smacs");
    d.leave_acs = plain("rmacs");
    d.enable_acs = plain("enacs");
    d.acs_lost_in_utf8 = tigetnum(const_cast<char*>("U8")) > 0;
    d.mouse_key = plain("kmous");
    for (const std::string& name : key_capabilities())
        if (std::string key = plain(name.c_str()); !key.empty()) d.keys.emplace_back(name, std::move(key));
    d.mouse_mode = plain("XM");
    d.set_selection = plain("Ms");
    d.title_start = plain("TS");
    d.title_end = plain("fsl");
    d.cursor_style = plain("Ss");
    d.cursor_style_reset = plain("Se");
    d.paste_on = plain("BE");
    d.paste_off = plain("BD");
    // The description owns copies of its strings, so it outlives the entry freed here.
    del_curterm(cur_term);
    cur_term = nullptr;
    return d;
}

}  // namespace pm::terminal
