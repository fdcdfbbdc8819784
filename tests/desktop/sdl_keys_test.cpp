// SDL's key presses and text input give the key events the terminal gives.
#include "pm/display/desktop/sdl_keys.h"

#include <gtest/gtest.h>

#include "platform/window.h"
#include "tests/support/display_printers.h"

namespace {

using pm::display::KeyEvent;

KeyEvent vkey(std::uint16_t vk, std::uint16_t flags = 0) {
    return KeyEvent{static_cast<std::uint16_t>(KC_VIRTUALKEY | flags), 1, 0, 0, vk};
}
KeyEvent vchar(std::uint16_t vk, std::uint16_t ch, std::uint16_t flags = 0) {
    return KeyEvent{static_cast<std::uint16_t>(KC_VIRTUALKEY | KC_CHAR | flags), 1, 0, ch, vk};
}
KeyEvent chr(std::uint16_t ch, std::uint16_t flags = 0) {
    return KeyEvent{static_cast<std::uint16_t>(KC_CHAR | flags), 1, 0, ch, 0};
}

struct KeyCase {
    const char* what;
    SDL_Keycode sym;
    Uint16 mod;
    std::optional<KeyEvent> expected;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.what;
}

class SdlKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(SdlKeys, GiveTheTerminalsKeyEvent) {
    SDL_Keysym key{};
    key.sym = GetParam().sym;
    key.mod = GetParam().mod;
    EXPECT_EQ(pm::desktop::key_of(key), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SdlKeys,
    testing::Values(KeyCase{"F3", SDLK_F3, KMOD_NONE, vkey(VK_F3)},
                    KeyCase{"Alt_F4", SDLK_F4, KMOD_LALT, vkey(VK_F4, KC_ALT)},
                    KeyCase{"Shift_Right", SDLK_RIGHT, KMOD_LSHIFT, vkey(VK_RIGHT, KC_SHIFT)},
                    KeyCase{"Ctrl_Home", SDLK_HOME, KMOD_LCTRL, vkey(VK_HOME, KC_CTRL)},
                    KeyCase{"Shift_Del", SDLK_DELETE, KMOD_RSHIFT, vkey(VK_DELETE, KC_SHIFT)},
                    KeyCase{"Ctrl_Ins", SDLK_INSERT, KMOD_RCTRL, vkey(VK_INSERT, KC_CTRL)},
                    KeyCase{"Enter", SDLK_RETURN, KMOD_NONE, vchar(VK_NEWLINE, 0x0D)},
                    KeyCase{"KeypadEnter", SDLK_KP_ENTER, KMOD_NUM, vchar(VK_NEWLINE, 0x0D)},
                    KeyCase{"Tab", SDLK_TAB, KMOD_NONE, vchar(VK_TAB, 0x09)},
                    KeyCase{"ShiftTab", SDLK_TAB, KMOD_LSHIFT, vkey(VK_BACKTAB, KC_SHIFT)},
                    KeyCase{"AltBackspace", SDLK_BACKSPACE, KMOD_LALT, vchar(VK_BACKSPACE, 0x08, KC_ALT)},
                    KeyCase{"Esc", SDLK_ESCAPE, KMOD_NONE, vkey(VK_ESC)},
                    KeyCase{"Ctrl_V", SDLK_v, KMOD_LCTRL, chr('v', KC_CTRL)},
                    KeyCase{"Alt_D", SDLK_d, KMOD_LALT, chr('d', KC_ALT)},
                    KeyCase{"Alt_Shift_D", SDLK_d, KMOD_LALT | KMOD_LSHIFT, chr('D', KC_ALT)},
                    KeyCase{"Ctrl_Space", SDLK_SPACE, KMOD_LCTRL, vchar(VK_SPACE, ' ', KC_CTRL)},
                    KeyCase{"Keypad4_NoNumLock", SDLK_KP_4, KMOD_NONE, vkey(VK_LEFT)},
                    KeyCase{"Keypad4_NumLock_IsText", SDLK_KP_4, KMOD_NUM, std::nullopt},
                    KeyCase{"PlainLetter_IsText", SDLK_a, KMOD_NONE, std::nullopt},
                    KeyCase{"AltGr_Q_IsText", SDLK_q, KMOD_RALT, std::nullopt},
                    KeyCase{"ShiftAlone", SDLK_LSHIFT, KMOD_LSHIFT, std::nullopt}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.what); });

TEST(SdlText, TypedTextBecomesCodePageCharactersAndWhatItLacksIsLeftOut) {
    const std::vector<KeyEvent> expected = {chr('G'), chr(0x81), chr(0xE1), vchar(VK_SPACE, ' '), chr('@')};
    EXPECT_EQ(pm::desktop::keys_of_text("G\xC3\xBC\xC3\x9F @\xE2\x82\xAC"), expected);  // "Güß @€"
    EXPECT_TRUE(pm::desktop::keys_of_text("\x01\x7F").empty());
}

TEST(SdlText, TextWithCtrlOrAltWasAlreadyAKey) {
    EXPECT_TRUE(pm::desktop::text_taken_by_keys(KMOD_LCTRL));
    EXPECT_TRUE(pm::desktop::text_taken_by_keys(KMOD_LALT));
    EXPECT_FALSE(pm::desktop::text_taken_by_keys(KMOD_RALT));  // AltGr types
    EXPECT_FALSE(pm::desktop::text_taken_by_keys(KMOD_LSHIFT | KMOD_CAPS));
}

}  // namespace
