// Key events as every display gives them: virtual keys, virtual keys with a character, and
// typed characters, in the form of WM_CHAR's parameters.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/key_codes.h"
#include "pm/display/display.h"

namespace pm::display {

inline KeyEvent virtual_key(std::uint16_t vk, std::uint16_t modifiers = 0) {
    return KeyEvent{static_cast<std::uint16_t>(KC_VIRTUALKEY | modifiers), 1, 0, 0, vk};
}

// A virtual key that also has a character (space, Enter, Tab, Backspace).
inline KeyEvent virtual_char_key(std::uint16_t vk, std::uint16_t ch, std::uint16_t modifiers = 0) {
    return KeyEvent{static_cast<std::uint16_t>(KC_VIRTUALKEY | KC_CHAR | modifiers), 1, 0, ch, vk};
}

inline KeyEvent char_key(std::uint16_t ch, std::uint16_t modifiers = 0) {
    return KeyEvent{static_cast<std::uint16_t>(KC_CHAR | modifiers), 1, 0, ch, 0};
}

// A printable code page 850 character; the space bar is a virtual key too.
inline KeyEvent printable_key(std::uint8_t ch, std::uint16_t modifiers = 0) {
    if (ch == ' ') return virtual_char_key(VK_SPACE, ' ', modifiers);
    return char_key(ch, modifiers);
}

// What a typed character gives: its key when WM_CHAR can carry it (a code page 850 byte, or a
// character the code page lacks up to U+FFFF as its code point), else a paste of its program
// form; nothing for control characters, C1 controls and surrogates.
std::optional<InputEvent> typed_char_event(char32_t ch, std::uint16_t modifiers = 0);

}  // namespace pm::display
