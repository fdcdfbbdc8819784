// Terminal profiles by terminal type.
#include "pm/display/terminal/terminal_profile.h"

namespace pm::terminal {
namespace {

bool starts_with_any(std::string_view term, std::initializer_list<std::string_view> names) {
    for (auto name : names)
        if (term.starts_with(name)) return true;
    return false;
}

}  // namespace

TerminalProfile profile_for(std::string_view term, int max_colors) {
    TerminalProfile profile;
    if (term.find("256color") != std::string_view::npos || max_colors >= 256) {
        profile.colors = TerminalProfile::Colors::Palette256;
    } else if (max_colors >= 16) {
        profile.colors = TerminalProfile::Colors::Sixteen;
    }
    if (term.starts_with("linux")) {
        profile.colors = TerminalProfile::Colors::Eight;
        profile.linux_console = true;
        return profile;
    }
    if (term.empty() || term == "dumb") return profile;

    // Every other terminal of our time has the alternate screen and reports the mouse.
    profile.alternate_screen = true;
    profile.mouse = true;
    const bool xterm = term.starts_with("xterm");
    const bool multiplexer = starts_with_any(term, {"tmux", "screen"});
    const bool xterm_like = xterm || starts_with_any(term, {"rxvt", "alacritty", "foot", "kitty", "wezterm",
                                                            "st-", "vte", "konsole", "gnome", "contour"});
    profile.title = xterm_like || term.starts_with("tmux");
    profile.title_stack = xterm;
    profile.pointer_shape = xterm || term.starts_with("foot");
    profile.clipboard = xterm_like || multiplexer;
    profile.cursor_shape = xterm_like || term.starts_with("tmux");
    return profile;
}

}  // namespace pm::terminal
