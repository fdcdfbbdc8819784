// Registers the predefined window classes of every part of the window system.
#include "pm/core/state.h"

namespace pm {

// Each part declares and calls its own registration here, one line each.
void install_builtin_classes() {}

}  // namespace pm
