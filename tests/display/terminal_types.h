// Profiles of terminal types as this machine's terminfo describes them, for the display tests.
#pragma once

#include <string_view>

#include "pm/display/terminal/terminal_profile.h"

namespace display_tests {

inline pm::terminal::TerminalProfile profile_of(std::string_view term) {
    return pm::terminal::profile_for(pm::terminal::read_terminfo(term, -1));
}

}  // namespace display_tests
