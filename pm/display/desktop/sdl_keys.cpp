// Key presses and text input from SDL as key events.
#include "pm/display/desktop/sdl_keys.h"

#include "platform/key_codes.h"
#include "pm/display/key_events.h"
#include "pm/formats/cp850.h"

namespace pm::desktop {
namespace {

using display::KeyEvent;
using display::virtual_char_key;
using display::virtual_key;

std::uint16_t modifier_flags(Uint16 mod) {
    std::uint16_t flags = 0;
    if (mod & KMOD_SHIFT) flags |= KC_SHIFT;
    if (mod & KMOD_CTRL) flags |= KC_CTRL;
    if (mod & KMOD_LALT) flags |= KC_ALT;  // the right Alt is AltGr, which only types characters
    return flags;
}

// The keypad's keys when Num Lock is off: the movement keys printed on them.
std::optional<std::uint16_t> keypad_movement(SDL_Keycode sym) {
    switch (sym) {
        case SDLK_KP_8:
            return VK_UP;
        case SDLK_KP_2:
            return VK_DOWN;
        case SDLK_KP_4:
            return VK_LEFT;
        case SDLK_KP_6:
            return VK_RIGHT;
        case SDLK_KP_7:
            return VK_HOME;
        case SDLK_KP_1:
            return VK_END;
        case SDLK_KP_9:
            return VK_PAGEUP;
        case SDLK_KP_3:
            return VK_PAGEDOWN;
        case SDLK_KP_0:
            return VK_INSERT;
        case SDLK_KP_PERIOD:
            return VK_DELETE;
        default:
            return std::nullopt;
    }
}

std::optional<std::uint16_t> virtual_key_code(SDL_Keycode sym) {
    switch (sym) {
        case SDLK_UP:
            return VK_UP;
        case SDLK_DOWN:
            return VK_DOWN;
        case SDLK_LEFT:
            return VK_LEFT;
        case SDLK_RIGHT:
            return VK_RIGHT;
        case SDLK_HOME:
            return VK_HOME;
        case SDLK_END:
            return VK_END;
        case SDLK_PAGEUP:
            return VK_PAGEUP;
        case SDLK_PAGEDOWN:
            return VK_PAGEDOWN;
        case SDLK_INSERT:
            return VK_INSERT;
        case SDLK_DELETE:
            return VK_DELETE;
        case SDLK_ESCAPE:
            return VK_ESC;
        default:
            break;
    }
    if (sym >= SDLK_F1 && sym <= SDLK_F12) return static_cast<std::uint16_t>(VK_F1 + (sym - SDLK_F1));
    return std::nullopt;
}

// The key that types a character with Ctrl or Alt; nothing for a control character or one that
// comes as a paste.
std::optional<KeyEvent> typing_key(char32_t ch, std::uint16_t flags) {
    const auto typed = display::typed_char_event(ch, flags);
    if (const KeyEvent* key = typed ? std::get_if<KeyEvent>(&*typed) : nullptr) return *key;
    return std::nullopt;
}

}  // namespace

std::optional<KeyEvent> key_of(const SDL_Keysym& key) {
    const std::uint16_t flags = modifier_flags(key.mod);
    switch (key.sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return virtual_char_key(VK_NEWLINE, 0x0D, flags);
        case SDLK_BACKSPACE:
            return virtual_char_key(VK_BACKSPACE, 0x08, flags);
        case SDLK_TAB:
            if (flags & KC_SHIFT) return virtual_key(VK_BACKTAB, flags);
            return virtual_char_key(VK_TAB, 0x09, flags);
        default:
            break;
    }
    if (auto vk = virtual_key_code(key.sym)) return virtual_key(*vk, flags);
    if (!(key.mod & KMOD_NUM))
        if (auto vk = keypad_movement(key.sym)) return virtual_key(*vk, flags);
    if (!text_taken_by_keys(key.mod) || key.sym < 0x20 || key.sym >= 0x110000) return std::nullopt;
    // Ctrl or Alt with a character key: the character of the key on this layout.
    char32_t ch = static_cast<char32_t>(key.sym);
    if ((flags & KC_SHIFT) && !(flags & KC_CTRL) && ch >= 'a' && ch <= 'z') ch -= 'a' - 'A';
    // With Alt alone, Shift is already in the character, as a terminal sends it.
    return typing_key(ch, (flags & KC_CTRL) ? flags : static_cast<std::uint16_t>(flags & ~KC_SHIFT));
}

bool text_taken_by_keys(Uint16 modifiers) {
    return (modifiers & (KMOD_CTRL | KMOD_LALT)) != 0;
}

std::vector<display::InputEvent> keys_of_text(std::string_view utf8) {
    std::vector<display::InputEvent> keys;
    while (!utf8.empty()) {
        const pm::Utf8Step step = pm::decode_utf8(utf8);
        if (step.status == pm::Utf8Step::Status::Incomplete) break;
        utf8.remove_prefix(step.length);
        if (step.status != pm::Utf8Step::Status::Char) continue;
        if (auto key = display::typed_char_event(step.code_point)) keys.push_back(*key);
    }
    return keys;
}

}  // namespace pm::desktop
