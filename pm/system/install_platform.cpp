// Hands every part's window classes, the program's resources and its display to the window system.
#include "pm/system/install_platform.h"

#include "pm/controls/controls.h"
#include "pm/core/builtin_classes.h"
#include "pm/core/resources.h"
#include "pm/dialog/message_box.h"
#include "pm/frame/frame_window.h"
#include "pm/menu/menu.h"
#include "pm/mle/edit_control.h"

namespace pm {

namespace {
constexpr ClassRegistration kBuiltinClasses[] = {
    register_controls_classes, register_dialog_classes, register_mle_classes,
    register_frame_classes,    register_menu_classes,
};
}  // namespace

void install_platform(std::span<const std::uint8_t> resources, display::OpenDisplay default_display) {
    set_builtin_classes(kBuiltinClasses);
    set_resources(resources);
    display::set_default_display(default_display);
}

}  // namespace pm
