// The control strings the terminal display sends: entering and leaving, title, pointer shape,
// clipboard and cursor shape. Nothing that comes from a text reaches the terminal raw.
#pragma once

#include <string>
#include <string_view>

#include "pm/display/display.h"
#include "pm/display/terminal/terminal_profile.h"

namespace pm::terminal {

// Title saved, Alt sending ESC (xterm), alternate screen, mouse reports (1000, 1002, 1006) and bracketed
// paste on, cursor hidden, the alternate character set made ready (enacs). The screen writer's first drawing
// clears the screen or covers it whole.
std::string enter_sequence(const TerminalProfile& profile);

// Everything enter_sequence and the display's drawing changed, back as it was: attributes,
// cursor shape and visibility, pointer shape, mouse and paste modes, alternate screen, Alt key
// mode, title.
std::string restore_sequence(const TerminalProfile& profile);

// OSC 2 with the title's drawn glyphs; empty when the terminal has no title.
std::string title_sequence(const TerminalProfile& profile, std::string_view text);

// OSC 22 with the shape's pointer name; empty when the terminal has no pointer shapes.
std::string pointer_sequence(const TerminalProfile& profile, display::PointerShape shape);

// OSC 52 putting the text (in the terminal's character set, base64) on the desktop's clipboard
// and primary selection; empty when the terminal cannot, or the text is longer than
// terminals accept.
std::string clipboard_sequence(const TerminalProfile& profile, std::string_view text);

// The cursor shape for overtype (block) or insert (underline); empty when it cannot be set.
std::string cursor_shape_sequence(const TerminalProfile& profile, bool overtype);

std::string base64(std::string_view bytes);

}  // namespace pm::terminal
