// Typed characters as key events.
#include "pm/display/key_events.h"

#include "pm/formats/cp850.h"
#include "pm/formats/stand_in.h"

namespace pm::display {

std::optional<InputEvent> typed_char_event(char32_t ch, std::uint16_t modifiers) {
    if (const auto byte = unicode_to_cp850(ch)) {
        // A character above ASCII that maps to a control byte does not exist in code page 850.
        if (*byte < 0x20 || *byte == 0x7F || (ch >= 0x80 && *byte < 0x80)) return std::nullopt;
        return printable_key(*byte, modifiers);
    }
    if (ch < 0xA0 || (ch >= 0xD800 && ch < 0xE000) || ch > 0x10FFFF) return std::nullopt;
    if (ch <= 0xFFFF) return char_key(static_cast<std::uint16_t>(ch), modifiers);
    PasteEvent paste;
    append_program_char(paste.text, ch);
    return paste;
}

}  // namespace pm::display
