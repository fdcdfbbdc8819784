// What a terminal type can do: colours, title, pointer shape, clipboard, cursor shape, mouse.
#pragma once

#include <cstdint>
#include <string_view>

namespace pm::terminal {

struct TerminalProfile {
    enum class Colors : std::uint8_t {
        Eight,       // 8 colours; bright foregrounds through bold (Linux console, plain xterm)
        Sixteen,     // 8 colours and their bright forms (SGR 90-97, 100-107)
        Palette256,  // the 256-colour palette: the VGA colours as close as it has them
    };
    Colors colors = Colors::Eight;
    bool alternate_screen = false;  // DEC mode 1049
    bool title = false;             // OSC 2
    bool title_stack = false;       // CSI 22 t / CSI 23 t keep the title the terminal had
    bool pointer_shape = false;     // OSC 22
    bool clipboard = false;         // OSC 52
    bool cursor_shape = false;      // DECSCUSR (CSI n SP q)
    bool linux_console = false;     // the Linux console's own cursor shapes (CSI ? n c)
    bool mouse = false;             // a mouse is expected to report
};

// The profile of a terminal type (the TERM name) whose terminfo entry gives max_colors
// colours (0 when it has no entry).
TerminalProfile profile_for(std::string_view term, int max_colors);

}  // namespace pm::terminal
