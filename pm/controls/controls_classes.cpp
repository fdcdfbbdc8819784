// Registration of the built-in control classes.
#include "pm/controls/controls.h"
#include "pm/core/window.h"

namespace pm {

void register_controls_classes() {
    register_builtin_class(WC_STATIC, static_proc, 0);
    register_builtin_class(WC_BUTTON, push_button_proc, 0);
    register_builtin_class(WC_ENTRYFIELD, entry_field_proc, 0);
    register_builtin_class(WC_LISTBOX, list_box_proc, 0);
}

}  // namespace pm
