// The multi-line edit control, window class WC_MLE.
#pragma once

#include "platform/edit_control.h"
#include "platform/window.h"

namespace pm {

// The window procedure of WC_MLE.
MRESULT mle_proc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// Registers WC_MLE with the window system.
void register_mle_classes();

}  // namespace pm
