// Registers the predefined window classes of every part of the window system.
#include "pm/core/state.h"

namespace pm {

void register_controls_classes();
void register_dialog_classes();
void register_mle_classes();
void register_frame_classes();
void register_menu_classes();

// Each part declares and calls its own registration here, one line each.
void install_builtin_classes() {
    register_controls_classes();
    register_dialog_classes();
    register_mle_classes();
    register_frame_classes();
    register_menu_classes();
}

}  // namespace pm
