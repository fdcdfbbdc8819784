// The hooks that parts of the window system install for one another.
#include "pm/core/window.h"

namespace pm {

Hooks& hooks() {
    static Hooks installed;
    return installed;
}

}  // namespace pm
