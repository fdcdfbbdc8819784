// The VGA colours and cell flags of display.h as SGR attributes for a terminal's colour depth.
#pragma once

#include <optional>
#include <string>

#include "pm/display/display.h"
#include "pm/display/terminal/terminal_profile.h"

namespace pm::terminal {

// How a cell's look is set on a terminal: colour numbers of the profile's depth and flags.
struct Style {
    std::uint8_t fg = 0;
    std::uint8_t bg = 0;
    bool bold = false;
    bool underline = false;
    bool operator==(const Style&) const = default;
};

Style style_for(const display::Attr& attr, TerminalProfile::Colors colors);

// Appends one SGR sequence that turns style `from` (nothing: unknown) into `to`, naming only
// what changes; nothing when they are the same.
void append_style_change(std::string& out, const std::optional<Style>& from, const Style& to,
                         TerminalProfile::Colors colors);

}  // namespace pm::terminal
