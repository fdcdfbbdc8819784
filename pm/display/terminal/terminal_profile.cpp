// Terminal profiles from terminfo descriptions.
#include "pm/display/terminal/terminal_profile.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

#include "platform/key_codes.h"

namespace pm::terminal {
namespace {

// Works out what a terminal can do by comparing the sample strings of its description with exact
// ANSI forms and by looking at the start of its TERM name. profile_for drives the rest: helpers
// fill in colours, line drawing and keys, and a description that fails the cursor addressing check
// leaves the profile at its defaults. One table of key capabilities serves both directions:
// key_capabilities gives its names to read_terminfo, and read_keys looks up what came back in the
// same table, so a key added there is both asked for and understood.
bool starts_with_any(std::string_view term, std::initializer_list<std::string_view> names) {
    for (auto name : names)
        if (term.starts_with(name)) return true;
    return false;
}

TerminalProfile::Colors colors_of(const TerminalDescription& d, bool xterm_like) {
    using Colors = TerminalProfile::Colors;
    // The count alone is not enough: index 2 holds the sample for colour 200, which must have the
    // 38;5 form. A terminal with 256 colours and another form falls through to the tests for 16
    // and 8.
    if (d.colors >= 256 && d.foreground[2] == "\x1b[38;5;200m" && d.background[2] == "\x1b[48;5;200m")
        return Colors::Palette256;
    if (d.colors < 8 || d.foreground[0] != "\x1b[31m" || d.background[0] != "\x1b[41m") return Colors::None;
    // Index 1 is colour 9, the bright form of colour 1, so its strings must be 90 + 1 = 91 and 100
    // + 1 = 101.
    const bool bright = d.colors >= 16 && d.foreground[1] == "\x1b[91m" && d.background[1] == "\x1b[101m";
    return bright || xterm_like ? Colors::Sixteen : Colors::Eight;
}

// The VGA line-drawing characters the terminal has, from acsc's pairs.
void read_acs(const TerminalDescription& d, TerminalProfile& profile) {
    if (d.enter_acs.empty() || d.leave_acs.empty()) return;
    for (std::size_t i = 0; i + 1 < d.line_drawing.size(); i += 2) {
        const auto vt100 = static_cast<unsigned char>(d.line_drawing[i]);
        const char own = d.line_drawing[i + 1];
        if (vt100 < profile.acs.size() && static_cast<unsigned char>(own) > 0x20 && own != 0x7F)
            profile.acs[vt100] = own;
    }
    profile.enter_acs = d.enter_acs;
    profile.leave_acs = d.leave_acs;
    profile.enable_acs = d.enable_acs;
    profile.acs_in_utf8 = !d.acs_lost_in_utf8;
}

// Moves, erasing, repeating and scrolling where the description has them in the ANSI form.
void read_moves(const TerminalDescription& d, TerminalProfile& profile) {
    profile.cursor_back = d.back_sample == "\x1b[3D";
    profile.cursor_up = d.up_sample == "\x1b[3A";
    profile.cursor_down = d.down_sample == "\x1b[3B";
    profile.column_address = d.column_sample == "\x1b[10G";
    profile.row_address = d.row_sample == "\x1b[5d";
    profile.home = d.home;
    profile.carriage_return = d.line_start;
    if (d.line_down == "\n") profile.line_down = d.line_down;
    profile.backspace = d.backspace;
    if (!d.cursor_save.empty() && !d.cursor_restore.empty()) {
        profile.cursor_save = d.cursor_save;
        profile.cursor_restore = d.cursor_restore;
    }
    profile.wraps_at_margin = d.wraps_at_margin;
    profile.waits_at_margin = d.waits_at_margin;
    profile.erase_with_background = d.erase_in_background;
    profile.erase_line = d.erase_line;
    profile.erase_chars = d.erase_chars_sample == "\x1b[5X";
    profile.repeat = d.repeat_sample == "x\x1b[4b";
    profile.scroll_region = d.region_sample == "\x1b[3;10r" && !d.index.empty() && !d.reverse_index.empty();
    if (profile.scroll_region) {
        profile.scroll_forward = d.index;
        profile.scroll_reverse = d.reverse_index;
    }
    if (!d.line_insert.empty() && !d.line_delete.empty()) {
        profile.insert_line = d.line_insert;
        profile.delete_line = d.line_delete;
    }
}

struct KeyName {
    std::string_view cap;
    std::uint16_t vk;
    std::uint16_t modifiers;
};
constexpr KeyName kPlainKeys[] = {
    {"kbs", VK_BACKSPACE, 0}, {"kcuu1", VK_UP, 0},   {"kcud1", VK_DOWN, 0},   {"kcuf1", VK_RIGHT, 0},
    {"kcub1", VK_LEFT, 0},    {"khome", VK_HOME, 0}, {"kend", VK_END, 0},     {"kich1", VK_INSERT, 0},
    {"kdch1", VK_DELETE, 0},  {"kpp", VK_PAGEUP, 0}, {"knp", VK_PAGEDOWN, 0}, {"kcbt", VK_BACKTAB, KC_SHIFT},
};
// xterm's names of modified keys: kUP is Shift+Up, kUP3 Alt+Up, ... kUP7 Ctrl+Alt+Up.
constexpr KeyName kModifiedKeys[] = {
    {"kUP", VK_UP, 0},      {"kDN", VK_DOWN, 0},      {"kRIT", VK_RIGHT, 0}, {"kLFT", VK_LEFT, 0},
    {"kHOM", VK_HOME, 0},   {"kEND", VK_END, 0},      {"kIC", VK_INSERT, 0}, {"kDC", VK_DELETE, 0},
    {"kPRV", VK_PAGEUP, 0}, {"kNXT", VK_PAGEDOWN, 0},
};
// The suffix after a modified key's name and the modifiers it means; no suffix is Shift alone.
constexpr std::pair<std::string_view, std::uint16_t> kLevels[] = {
    {"", KC_SHIFT},
    {"3", KC_ALT},
    {"4", KC_SHIFT | KC_ALT},
    {"5", KC_CTRL},
    {"6", KC_SHIFT | KC_CTRL},
    {"7", KC_ALT | KC_CTRL},
};

// Every key capability with the key it stands for, in the order read_terminfo reads them.
const std::vector<std::pair<std::string, TerminalProfile::Key>>& named_keys() {
    static const auto keys = [] {
        std::vector<std::pair<std::string, TerminalProfile::Key>> list;
        for (const auto& key : kPlainKeys)
            list.emplace_back(key.cap, TerminalProfile::Key{{}, key.vk, key.modifiers});
        for (int n = 1; n <= 12; ++n)
            list.emplace_back("kf" + std::to_string(n),
                              TerminalProfile::Key{{}, static_cast<std::uint16_t>(VK_F1 + n - 1), 0});
        for (const auto& key : kModifiedKeys)
            for (const auto& [level, modifiers] : kLevels)
                list.emplace_back(std::string(key.cap) + std::string(level),
                                  TerminalProfile::Key{{}, key.vk, modifiers});
        // F13 to F20 are xterm's Shift+F1 to Shift+F8; where the string is a function key the
        // parser reads anyway (the Linux console's and rxvt's Shift+F3 for kf13), it stays that.
        for (int n = 13; n <= 20; ++n)
            list.emplace_back(
                "kf" + std::to_string(n),
                TerminalProfile::Key{{}, static_cast<std::uint16_t>(VK_F1 + n - 13), KC_SHIFT, true});
        return list;
    }();
    return keys;
}

// The key a capability name stands for.
std::optional<TerminalProfile::Key> key_of(std::string_view cap) {
    for (const auto& [name, key] : named_keys())
        if (name == cap) return key;
    return std::nullopt;
}

// The keys that send a string of their own: one starting with ESC, or one of the two bytes
// terminals give Backspace and Delete (the Delete key is DEL on some); any other byte could
// not be told from typing. A string two capabilities name is the first one's key.
bool key_string(std::string_view bytes) {
    if (bytes == "\x08" || bytes == "\x7f") return true;
    return bytes.size() >= 2 && bytes[0] == '\x1b';
}

void read_keys(const TerminalDescription& d, TerminalProfile& profile) {
    for (const auto& entry : d.keys) {
        const auto& [cap, bytes] = entry;
        auto key = key_of(cap);
        if (!key || !key_string(bytes)) continue;
        const auto named = [&](const TerminalProfile::Key& k) { return k.bytes == entry.second; };
        if (std::any_of(profile.keys.begin(), profile.keys.end(), named)) continue;
        key->bytes = bytes;
        profile.keys.push_back(std::move(*key));
    }
}

}  // namespace

const std::vector<std::string>& key_capabilities() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const auto& [name, key] : named_keys()) list.push_back(name);
        return list;
    }();
    return names;
}

bool xterm_family(std::string_view term) {
    // These are prefixes: "xterm-256color" matches "xterm", and "st-256color" matches "st-" while
    // a bare "st" does not.
    return starts_with_any(term, {"xterm", "rxvt", "alacritty", "foot", "kitty", "wezterm", "st-", "vte",
                                  "konsole", "gnome", "contour"});
}

TerminalProfile profile_for(const TerminalDescription& d) {
    TerminalProfile profile;
    if (!d.found || d.address_sample != "\x1b[5;10H") return profile;
    const bool xterm_like = xterm_family(d.name);
    const bool xterm = d.name.starts_with("xterm");
    profile.cursor_addressing = true;
    profile.cursor_forward = d.forward_sample == "\x1b[3C";
    read_moves(d, profile);
    profile.colors = colors_of(d, xterm_like);
    profile.bold = d.bold == "\x1b[1m";
    profile.underline = d.underline == "\x1b[4m";
    profile.reverse = d.reverse == "\x1b[7m";
    profile.attributes_off_singly = xterm_like || d.underline_end == "\x1b[24m";
    if (!d.clear.empty()) profile.clear = d.clear;
    profile.hide_cursor = d.hide_cursor;
    profile.show_cursor = d.show_cursor;
    profile.alternate_screen = !d.enter_alternate.empty() && !d.leave_alternate.empty();
    if (profile.alternate_screen) {
        profile.enter_alternate = d.enter_alternate;
        profile.leave_alternate = d.leave_alternate;
    }
    read_acs(d, profile);
    read_keys(d, profile);

    profile.title = xterm_like || !d.title_start.empty();
    if (!xterm_like && !d.title_start.empty()) {
        profile.title_start = d.title_start;
        profile.title_end = d.title_end.empty() ? "\a" : d.title_end;
    }
    profile.title_stack = xterm;
    profile.pointer_shape = xterm || d.name.starts_with("foot");
    profile.clipboard = xterm_like || !d.set_selection.empty();
    profile.cursor_shape = xterm_like || !d.cursor_style.empty();
    if (!xterm_like && !d.cursor_style_reset.empty()) profile.cursor_shape_reset = d.cursor_style_reset;
    profile.linux_console = d.show_cursor.find("\x1b[?0c") != std::string::npos;
    profile.mouse = xterm_like || !d.mouse_key.empty() || !d.mouse_mode.empty();
    profile.bracketed_paste = xterm_like || !d.paste_on.empty();
    if (!d.paste_on.empty() && !d.paste_off.empty()) {
        profile.paste_on = d.paste_on;
        profile.paste_off = d.paste_off;
    }
    return profile;
}

void apply_environment(TerminalProfile& profile, std::string_view term,
                       const TerminalEnvironment& environment) {
    profile.charset = environment.charset;
    // GNU screen holds back a lone ESC while its window reports the mouse, until the next key
    // comes with it as Alt and that key: there Esc goes before the mouse. Nor does it repeat a
    // character (rep), whatever TERM its windows are given. A tmux started inside screen (its
    // own TERM) reads the keys and repeats itself.
    if (environment.screen_session && !term.starts_with("tmux")) profile.mouse = profile.repeat = false;
    if (environment.no_color) profile.colors = TerminalProfile::Colors::None;
    profile.repeat_multibyte = profile.repeat && environment.xterm_version && !environment.tmux_session &&
                               !environment.screen_session;
}

}  // namespace pm::terminal
