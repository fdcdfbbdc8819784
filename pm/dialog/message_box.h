// Message boxes: the window class of their icons, registered with the other built-in classes.
#pragma once

#include "pm/dialog/message_box_layout.h"

namespace pm {

// The class of a message box's icon; the low byte of its style is the MessageBoxIcon.
inline constexpr PCSZ kMessageBoxIconClass = "PM_MessageBoxIcon";

void register_dialog_classes();

}  // namespace pm
