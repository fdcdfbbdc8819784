// SDL's key presses and text input give the key events the terminal gives.
#include "pm/display/desktop/sdl_keys.h"

#include <gtest/gtest.h>

#include "platform/window.h"
#include "pm/display/key_events.h"
#include "tests/support/display_printers.h"
#include "tests/support/user_input.h"

namespace {

using pm::display::KeyEvent;
using test_support::character_key;
using test_support::virtual_key;

// One key press as SDL reports it, and the event it must give.
struct KeyCase {
    // Also becomes the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* what;
    SDL_Keycode sym;
    Uint16 mod;
    // Empty where the press gives no key event, as for a plain letter, whose character comes with
    // SDL's text input.
    std::optional<KeyEvent> expected;
};

// GoogleTest finds this by the argument's type and prints the case's name instead of its bytes.
void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.what;
}

class SdlKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(SdlKeys, GiveTheTerminalsKeyEvent) {
    // Everything but the symbol and the modifiers stays zero, so the scancode can't contribute to
    // the result.
    SDL_Keysym key{};
    key.sym = GetParam().sym;
    key.mod = GetParam().mod;
    EXPECT_EQ(pm::desktop::key_of(key), GetParam().expected);
}

// Shift goes into the character for Alt+Shift+D, which expects 'D' with Alt alone, but stays a
// modifier beside VK_BACKTAB. Num Lock decides whether keypad 4 is the left arrow or text, and
// leaves keypad Enter as it is. Right Alt is AltGr, so its Q gives no key event, while left Alt
// makes D one.
INSTANTIATE_TEST_SUITE_P(
    Table, SdlKeys,
    testing::Values(KeyCase{"F3", SDLK_F3, KMOD_NONE, virtual_key(VK_F3)},
                    KeyCase{"Alt_F4", SDLK_F4, KMOD_LALT, virtual_key(VK_F4, KC_ALT)},
                    KeyCase{"Shift_Right", SDLK_RIGHT, KMOD_LSHIFT, virtual_key(VK_RIGHT, KC_SHIFT)},
                    KeyCase{"Ctrl_Home", SDLK_HOME, KMOD_LCTRL, virtual_key(VK_HOME, KC_CTRL)},
                    KeyCase{"Shift_Del", SDLK_DELETE, KMOD_RSHIFT, virtual_key(VK_DELETE, KC_SHIFT)},
                    KeyCase{"Ctrl_Ins", SDLK_INSERT, KMOD_RCTRL, virtual_key(VK_INSERT, KC_CTRL)},
                    KeyCase{"Enter", SDLK_RETURN, KMOD_NONE, virtual_key(VK_NEWLINE)},
                    KeyCase{"KeypadEnter", SDLK_KP_ENTER, KMOD_NUM, virtual_key(VK_NEWLINE)},
                    KeyCase{"Tab", SDLK_TAB, KMOD_NONE, virtual_key(VK_TAB)},
                    KeyCase{"ShiftTab", SDLK_TAB, KMOD_LSHIFT, virtual_key(VK_BACKTAB, KC_SHIFT)},
                    KeyCase{"AltBackspace", SDLK_BACKSPACE, KMOD_LALT, virtual_key(VK_BACKSPACE, KC_ALT)},
                    KeyCase{"Esc", SDLK_ESCAPE, KMOD_NONE, virtual_key(VK_ESC)},
                    KeyCase{"Ctrl_V", SDLK_v, KMOD_LCTRL, character_key('v', KC_CTRL)},
                    KeyCase{"Alt_D", SDLK_d, KMOD_LALT, character_key('d', KC_ALT)},
                    KeyCase{"Alt_Shift_D", SDLK_d, KMOD_LALT | KMOD_LSHIFT, character_key('D', KC_ALT)},
                    KeyCase{"Ctrl_Space", SDLK_SPACE, KMOD_LCTRL, virtual_key(VK_SPACE, KC_CTRL)},
                    KeyCase{"Keypad4_NoNumLock", SDLK_KP_4, KMOD_NONE, virtual_key(VK_LEFT)},
                    KeyCase{"Keypad4_NumLock_IsText", SDLK_KP_4, KMOD_NUM, std::nullopt},
                    KeyCase{"PlainLetter_IsText", SDLK_a, KMOD_NONE, std::nullopt},
                    KeyCase{"AltGr_Q_IsText", SDLK_q, KMOD_RALT, std::nullopt},
                    KeyCase{"ShiftAlone", SDLK_LSHIFT, KMOD_LSHIFT, std::nullopt}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.what); });

// Code page 850 characters as their bytes, others as their code points, above U+FFFF a paste.
TEST(SdlText, TypedTextBecomesCharacterKeys) {
    // U+1F600 lies above U+FFFF and is expected as its UTF-16 surrogates: 0x1F600 - 0x10000 =
    // 0xF600, whose upper ten bits give D83D and lower ten DE00. Each is written as the byte CF
    // and four hexadecimal digits. The literal is split after each \xCF, since the D that follows
    // would otherwise be read as part of the escape.
    const std::vector<pm::display::InputEvent> expected = {character_key('G'),
                                                           character_key(0x81),
                                                           character_key(0xE1),
                                                           character_key(' '),
                                                           pm::display::char_key(0x20AC),
                                                           pm::display::char_key(0x0141),
                                                           pm::display::PasteEvent{"\xCF"
                                                                                   "D83D\xCF"
                                                                                   "DE00"}};
    EXPECT_EQ(pm::desktop::keys_of_text("G\xC3\xBC\xC3\x9F \xE2\x82\xAC\xC5\x81\xF0\x9F\x98\x80"),
              expected);  // "Güß €Ł😀"
    // Control characters in text give no events: U+0001, U+007F and U+0085, the last being two
    // bytes in UTF-8.
    EXPECT_TRUE(pm::desktop::keys_of_text("\x01\x7F\xC2\x85").empty());
}

// This must agree with key_of: Ctrl+V and Alt+D already give key events there, so using their text
// as well would enter them twice. AltGr+Q gives none, so its text has to pass or the character
// would be lost.
TEST(SdlText, TextWithCtrlOrAltWasAlreadyAKey) {
    EXPECT_TRUE(pm::desktop::text_taken_by_keys(KMOD_LCTRL));
    EXPECT_TRUE(pm::desktop::text_taken_by_keys(KMOD_LALT));
    EXPECT_FALSE(pm::desktop::text_taken_by_keys(KMOD_RALT));  // AltGr types
    EXPECT_FALSE(pm::desktop::text_taken_by_keys(KMOD_LSHIFT | KMOD_CAPS));
}

}  // namespace
