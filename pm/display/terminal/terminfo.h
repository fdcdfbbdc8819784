// What the terminfo database says about the terminal (kept apart: its header defines many macros).
#pragma once

namespace pm::terminal {

// Number of colours of the terminal named by TERM, as the database gives it for the terminal
// on fd; 0 when there is no entry.
int terminfo_max_colors(int fd);

}  // namespace pm::terminal
