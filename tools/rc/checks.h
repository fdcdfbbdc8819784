// What the resources promise one another, checked before anything is stored.
#pragma once

#include "tools/rc/defines.h"
#include "tools/rc/script.h"

namespace rc {

// Fails with the line of the first broken promise: a shortcut text without its accelerator
// entry, an entry without an item naming its keys, a help row for another panel's number, a
// help table naming a missing subtable, a dialog referring to a missing icon, a resource twice.
void check_script(const Script& script, const Defines& defines);

}  // namespace rc
