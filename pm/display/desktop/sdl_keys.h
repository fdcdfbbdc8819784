// SDL's keyboard events as the display's key events, the same ones the terminal gives.
#pragma once

#include <SDL_keyboard.h>

#include <optional>
#include <string_view>
#include <vector>

#include "pm/display/display.h"

namespace pm::desktop {

// The key event of a key press that is not plain typing: keys without a character (arrows,
// function keys, Enter, Tab, Backspace, Esc, Ins, Del, ...), the keypad's movement keys, and
// keys held with Ctrl or Alt. Nothing for keys whose character comes as text input, and for
// modifier keys alone.
std::optional<display::KeyEvent> key_of(const SDL_Keysym& key);

// Whether text input arriving while these modifiers are held was already given as keys by
// key_of (Ctrl or Alt without AltGr).
bool text_taken_by_keys(Uint16 modifiers);

// Typed text (UTF-8, any keyboard layout, dead keys already composed) as character keys (see
// typed_char_event; a character above U+FFFF comes as a paste).
std::vector<display::InputEvent> keys_of_text(std::string_view utf8);

}  // namespace pm::desktop
