// The input events of keys and mouse, as the terminal reports them.
#include "tests/support/user_input.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/window.h"
#include "tests/support/display_printers.h"

using pm::display::InputEvent;
using pm::display::KeyEvent;
using pm::display::MouseEvent;
using namespace test_support;

namespace {

// The second and third fields are the same for every key here, so the cases differ only in flags,
// character and virtual key.
KeyEvent key(std::uint16_t flags, std::uint16_t ch, std::uint16_t vk) {
    return KeyEvent{flags, 1, 0, ch, vk};
}

// The last field is 0 in every expected report, so the comparisons cover it too.
MouseEvent mouse(MouseEvent::Kind kind, int button, int col, int row) {
    return MouseEvent{kind, button, col, row, 0};
}

// Both events are built when the cases are listed, and the test only compares them.
struct KeyCase {
    const char* name;
    KeyEvent made;
    KeyEvent expected;
    friend void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }
};

class UserKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(UserKeys, AreWhatTheTerminalReports) {
    EXPECT_EQ(GetParam().made, GetParam().expected);
}

// The flags tell which fields count. Space, Tab, Enter and Backspace carry a character as well as
// a virtual key; F3, Delete and Escape have no character. Ctrl and Alt leave the letter as it is:
// Ctrl+F reports 'f', not a control code. Shift+Tab becomes a key of its own, VK_BACKTAB, loses
// its character and keeps KC_SHIFT, whereas Ctrl+Tab stays VK_TAB with its '\t'.
INSTANTIATE_TEST_SUITE_P(
    Cases, UserKeys,
    testing::Values(KeyCase{"letter", character_key('a'), key(KC_CHAR, 'a', 0)},
                    KeyCase{"umlaut", character_key(0x84), key(KC_CHAR, 0x84, 0)},
                    KeyCase{"space", character_key(' '), key(KC_CHAR | KC_VIRTUALKEY, ' ', VK_SPACE)},
                    KeyCase{"ctrl_letter", character_key('f', KC_CTRL), key(KC_CHAR | KC_CTRL, 'f', 0)},
                    KeyCase{"alt_letter", character_key('d', KC_ALT), key(KC_CHAR | KC_ALT, 'd', 0)},
                    KeyCase{"function_key", virtual_key(VK_F3), key(KC_VIRTUALKEY, 0, VK_F3)},
                    KeyCase{"shift_delete", virtual_key(VK_DELETE, KC_SHIFT),
                            key(KC_VIRTUALKEY | KC_SHIFT, 0, VK_DELETE)},
                    KeyCase{"tab", virtual_key(VK_TAB), key(KC_VIRTUALKEY | KC_CHAR, '\t', VK_TAB)},
                    KeyCase{"shift_tab_is_back_tab", virtual_key(VK_TAB, KC_SHIFT),
                            key(KC_VIRTUALKEY | KC_SHIFT, 0, VK_BACKTAB)},
                    KeyCase{"ctrl_tab", virtual_key(VK_TAB, KC_CTRL),
                            key(KC_VIRTUALKEY | KC_CHAR | KC_CTRL, '\t', VK_TAB)},
                    KeyCase{"enter", virtual_key(VK_NEWLINE), key(KC_VIRTUALKEY | KC_CHAR, '\r', VK_NEWLINE)},
                    KeyCase{"backspace", virtual_key(VK_BACKSPACE),
                            key(KC_VIRTUALKEY | KC_CHAR, '\b', VK_BACKSPACE)},
                    KeyCase{"escape", virtual_key(VK_ESC), key(KC_VIRTUALKEY, 0, VK_ESC)}),
    [](const auto& info) { return info.param.name; });

}  // namespace

// The text is taken as code page 850, where ö is the single byte 0x94. LF and CR each give the
// Enter key, so "\n\r" makes two of them. Other control bytes become Ctrl with a letter: 0x06 is
// the sixth, 'f'.
TEST(UserInput, TextBecomesOneKeyPerByte) {
    EXPECT_EQ(keys_for_text("aö \t\n\r\b\x06"),
              (std::vector<InputEvent>{character_key('a'), character_key(static_cast<unsigned char>('\x94')),
                                       virtual_key(VK_SPACE), virtual_key(VK_TAB), virtual_key(VK_NEWLINE),
                                       virtual_key(VK_NEWLINE), virtual_key(VK_BACKSPACE),
                                       character_key('f', KC_CTRL)}));
}

// Press uses button 1 unless told otherwise. A move without a button reports 0, and one with a
// button held down names it, as a drag does.
TEST(UserInput, PressReleaseAndMoveAreOneReportEach) {
    using K = MouseEvent::Kind;
    EXPECT_EQ(press_event(4, 7), mouse(K::Press, 1, 4, 7));
    EXPECT_EQ(release_event(4, 7, 3), mouse(K::Release, 3, 4, 7));
    EXPECT_EQ(move_event(5, 6), mouse(K::Move, 0, 5, 6));
    EXPECT_EQ(move_event(5, 6, 1), mouse(K::Move, 1, 5, 6));
}

TEST(UserInput, ClickIsPressAndRelease) {
    EXPECT_EQ(click_events(4, 7, 2), (std::vector<InputEvent>{mouse(MouseEvent::Kind::Press, 2, 4, 7),
                                                              mouse(MouseEvent::Kind::Release, 2, 4, 7)}));
}

// The way from (2,5) to (6,3) is four columns wide and two rows high, so there are four moves, one
// for each column. The exact rows are 4.5, 4, 3.5 and 3; the halves go to the smaller row, giving
// 4, 4, 3, 3. The first cell gets the press and no move, the last cell both a move and the
// release.
TEST(UserInput, DragMovesOverEveryCellOfTheWay) {
    using K = MouseEvent::Kind;
    EXPECT_EQ(drag_events(2, 5, 6, 3),
              (std::vector<InputEvent>{mouse(K::Press, 1, 2, 5), mouse(K::Move, 1, 3, 4),
                                       mouse(K::Move, 1, 4, 4), mouse(K::Move, 1, 5, 3),
                                       mouse(K::Move, 1, 6, 3), mouse(K::Release, 1, 6, 3)}));
    // With no way to go there is no move at all, which leaves a plain click.
    EXPECT_EQ(drag_events(1, 1, 1, 1),
              (std::vector<InputEvent>{mouse(K::Press, 1, 1, 1), mouse(K::Release, 1, 1, 1)}));
}

// The sign gives the direction, plus for up and minus for down, and the amount gives the number of
// reports. Zero yields an empty list, not a report without effect.
TEST(UserInput, WheelGivesOneReportPerNotch) {
    using K = MouseEvent::Kind;
    EXPECT_EQ(wheel_events(3, 4, 2),
              (std::vector<InputEvent>{mouse(K::WheelUp, 0, 3, 4), mouse(K::WheelUp, 0, 3, 4)}));
    EXPECT_EQ(wheel_events(3, 4, -1), (std::vector<InputEvent>{mouse(K::WheelDown, 0, 3, 4)}));
    EXPECT_TRUE(wheel_events(3, 4, 0).empty());
}

// CR LF counts as one line end and becomes a single LF; a lone CR becomes an LF as well, and an LF
// stays.
TEST(UserInput, APasteArrivesWithLineFeeds) {
    EXPECT_EQ(paste_event("eins\r\nzwei\rdrei\n"), (pm::display::PasteEvent{"eins\nzwei\ndrei\n"}));
}

TEST(UserInput, AResizeReportsTheNewSize) {
    EXPECT_EQ(resize_event(100, 30), (pm::display::ResizeEvent{100, 30}));
}
