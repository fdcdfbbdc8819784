// Reading the terminal's colour count from terminfo through ncurses.
#include "pm/display/terminal/terminfo.h"

#include <curses.h>
#include <term.h>

namespace pm::terminal {

int terminfo_max_colors(int fd) {
    int error = 0;
    if (setupterm(nullptr, fd, &error) != OK) return 0;
    const int colors = tigetnum(const_cast<char*>("colors"));
    del_curterm(cur_term);
    return colors > 0 ? colors : 0;
}

}  // namespace pm::terminal
