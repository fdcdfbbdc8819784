// The display on the terminal the program was started in.
#pragma once

#include <memory>

#include "pm/display/display.h"

namespace pm::terminal {

// Opens the terminal on standard input (and standard output, or the controlling terminal when
// standard output goes elsewhere): raw keys, alternate screen, mouse and paste reports, signals.
// When standard input is not a terminal, says so on standard error and ends the program with
// status 1. The terminal is put back when the display goes, at exit and on fatal signals.
std::unique_ptr<display::Display> open_terminal_display();

}  // namespace pm::terminal
