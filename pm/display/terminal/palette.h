// The VGA colours and cell flags of display.h as SGR attributes for a terminal's colour depth.
#pragma once

#include <optional>
#include <string>

#include "pm/display/display.h"
#include "pm/display/terminal/terminal_profile.h"

namespace pm::terminal {

// How a cell's look is set on a terminal: colour numbers of the profile's depth (none without
// colours) and flags.
struct Style {
    std::uint8_t fg = 0;
    std::uint8_t bg = 0;
    bool bold = false;
    bool underline = false;
    bool reverse = false;
    bool operator==(const Style&) const = default;
};

// The look of a cell at a colour depth. With 8 colours, bright foregrounds are bold and the
// white ground, which has no dark form, becomes black (text that would vanish in it turns
// light grey). Without colours, black, white and cyan grounds are the terminal's plain ground,
// dark grey grounds (inactive titles) plain and underlined, blue grounds (the highlights)
// reversed and underlined, every other ground reversed; bright text and black text on a
// reversed ground are bold, dark grey text is not.
Style style_for(const display::Attr& attr, TerminalProfile::Colors colors);

// Appends one SGR sequence that turns style `from` (nothing: unknown) into `to`: the shorter of
// naming only what changes and a reset naming what `to` has; nothing when they are the same.
// Where attributes are not turned off singly, one that `to` drops takes the reset.
void append_style_change(std::string& out, const std::optional<Style>& from, const Style& to,
                         TerminalProfile::Colors colors, bool off_singly);

}  // namespace pm::terminal
