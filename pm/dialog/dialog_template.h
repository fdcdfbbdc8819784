// The stored dialog template (DLGTEMPLATE) read into the dialog manager's own form.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/types.h"

namespace pm {

// One window of a template: the dialog frame or one of its controls.
struct DialogItem {
    std::uint16_t class_number = 0;  // a predefined class (pm/formats/window_classes.h)
    std::string class_name;          // a registered class named by text; empty for a predefined one
    std::string text;                // code page 850; an icon's text is 0xFF and a 16-bit resource id
    ULONG style = 0;
    SHORT x = 0, y = 0, cx = 0, cy = 0;  // dialog units, lower-left corner, y upwards
    USHORT id = 0;

    bool is_class(std::uint16_t number) const { return class_name.empty() && class_number == number; }
};

struct DialogTemplate {
    USHORT codepage = 0;
    std::optional<std::size_t> focus_control;  // index into controls of the item to focus first
    DialogItem frame;                          // the dialog frame; its id is the template id
    ULONG frame_flags = 0;                     // FCF_ creation flags from the frame's control data
    std::vector<DialogItem> controls;          // in stored order: creation and Tab order
};

// Reads a stored template. Nothing when the bytes are not a well-formed template: a size,
// offset or length outside the template, a frame that is not of the frame class, a control
// with children of its own.
std::optional<DialogTemplate> parse_dialog_template(std::span<const std::uint8_t> bytes);

}  // namespace pm
