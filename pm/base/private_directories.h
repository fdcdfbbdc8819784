// The places where the program keeps files of the user's own: its state directory and the
// temporary directory.
#pragma once

#include <string>

#include "pm/base/posix_io.h"

namespace pm {

// Opens $XDG_STATE_HOME/morvex (else ~/.local/state/morvex), made with mode 0700 where missing;
// one that does not belong to the user is refused (EACCES). 0 or an errno; path gets its path.
int open_state_directory(UniqueFd& dir, std::string& path);

// Opens $TMPDIR when it is an absolute path, else /tmp. 0 or an errno.
int open_temporary_directory(UniqueFd& dir, std::string& path);

}  // namespace pm
