// The choice between the terminal and a desktop window, made by the program's entry before the
// window system starts: the window is drawn by a companion program, so that the terminal
// program stays small and self-contained.
#pragma once

namespace pm::display {

// Whether standard input is not a terminal while a desktop is reachable: a start from the
// desktop's menu, which wants the desktop window.
bool started_from_desktop();

// Runs the desktop window program in place of this one with the same arguments; returns only
// when it cannot, after one line on standard error, with the exit status to end with (1).
int run_desktop_window_program(char** argv);

}  // namespace pm::display
