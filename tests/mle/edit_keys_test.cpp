// The edit control's keyboard: each key's effect on text, cursor and selection.
#include <string>
#include <vector>

#include "tests/mle/edit_control_fixture.h"

namespace mle_test {
namespace {

struct Press {
    USHORT vk;  // 0: type the text instead, or the character ch
    USHORT flags = 0;
    const char* text = "";
    USHORT ch = 0;  // a character code page 850 lacks, as the key brings it
};

// The texts hold a line break as CR LF, two bytes, but the positions count it as one character: in
// "ab\r\ncd" the "c" is at 3. The anchor is the fixed end of a selection and the cursor the moving
// one; both are equal when nothing is selected.
struct KeyCase {
    const char* name;
    std::string text;  // in transfer form
    LONG anchor, cursor;
    std::vector<Press> presses;
    std::string expected;
    LONG anchor_after, cursor_after;
    // Listings show the case by its name.
    friend void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }
};

class Keys : public EditControlTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(Keys, ChangeTextAndSelection) {
    const KeyCase& c = GetParam();
    load(c.text);
    select(c.anchor, c.cursor);
    for (const Press& p : c.presses) {
        // A virtual key wins over a character, and a character over the text, so a press that
        // types text must leave both vk and ch at 0.
        if (p.vk) {
            key(p.vk, p.flags);
        } else if (p.ch) {
            unicode_key(p.ch);
        } else {
            type(p.text);
        }
    }
    EXPECT_EQ(exported(), c.expected);
    // Anchor and cursor are compared separately, because the smaller and larger end alone would
    // not show the direction of the selection.
    EXPECT_EQ(send_long(MLM_QUERYSEL, MPFROMSHORT(MLFQS_ANCHORSEL)), c.anchor_after);
    EXPECT_EQ(cursor(), c.cursor_after);
}

// Positions: "eins zwei" starts at 0, its line break is at 9, "drei" starts at 10, its line break
// is at 14, "vier" starts at 15, "fünf" at 20, and the text ends at 24.
const std::string kLines = "eins zwei\r\ndrei\r\nvier f\x81nf";  // "fünf"

// In DownKeepsTheColumn the cursor starts in column 8; "drei" has just 4 characters, so it stops
// at 14, yet the next Down reaches column 8 of the last line, 15 + 8 = 23. In
// InsertTogglesOvertype "XY" overwrites "bc", and after the second Insert "Z" is put in between,
// which gives "aXYZdef". Ctrl+Left goes from 24 to the word starts 20 and 15.
INSTANTIATE_TEST_SUITE_P(
    Cases, Keys,
    ::testing::Values(
        KeyCase{"Typing", "", 0, 0, {{0, 0, "Gr\x81\xe1 dich"}}, "Gr\x81\xe1 dich", 9, 9},
        KeyCase{"EnterSplitsTheLine", "abcd", 2, 2, {{VK_NEWLINE}}, "ab\r\ncd", 3, 3},
        KeyCase{"EnterKeyOfTheKeypad", "ab", 2, 2, {{VK_ENTER}}, "ab\r\n", 3, 3},
        KeyCase{"TabCharacter", "ab", 1, 1, {{VK_TAB}}, "a\tb", 2, 2},
        KeyCase{"BackspaceJoinsLines", "ab\r\ncd", 3, 3, {{VK_BACKSPACE}}, "abcd", 2, 2},
        KeyCase{"DeleteJoinsLines", "ab\r\ncd", 2, 2, {{VK_DELETE}}, "abcd", 2, 2},
        KeyCase{"TypingReplacesTheSelection", "abcdef", 1, 4, {{0, 0, "X"}}, "aXef", 2, 2},
        KeyCase{"InsertTogglesOvertype",
                "abcdef",
                1,
                1,
                {{VK_INSERT}, {0, 0, "XY"}, {VK_INSERT}, {0, 0, "Z"}},
                "aXYZdef",
                4,
                4},
        KeyCase{"LeftAndRight", kLines, 5, 5, {{VK_LEFT}, {VK_LEFT}, {VK_RIGHT}}, kLines, 4, 4},
        KeyCase{"LeftCollapsesASelection", kLines, 2, 6, {{VK_LEFT}}, kLines, 2, 2},
        KeyCase{
            "ShiftRightExtends", kLines, 2, 2, {{VK_RIGHT, KC_SHIFT}, {VK_RIGHT, KC_SHIFT}}, kLines, 2, 4},
        KeyCase{"HomeAndEnd", kLines, 12, 12, {{VK_END}}, kLines, 14, 14},
        KeyCase{"ShiftHomeSelectsToTheLineStart", kLines, 12, 12, {{VK_HOME, KC_SHIFT}}, kLines, 12, 10},
        KeyCase{"CtrlHomeAndCtrlEnd", kLines, 12, 12, {{VK_END, KC_CTRL}}, kLines, 24, 24},
        KeyCase{"CtrlHome", kLines, 12, 12, {{VK_HOME, KC_CTRL | KC_SHIFT}}, kLines, 12, 0},
        KeyCase{"CtrlRightByWords", kLines, 0, 0, {{VK_RIGHT, KC_CTRL}, {VK_RIGHT, KC_CTRL}}, kLines, 10, 10},
        KeyCase{"CtrlLeftByWords", kLines, 24, 24, {{VK_LEFT, KC_CTRL}, {VK_LEFT, KC_CTRL}}, kLines, 15, 15},
        // Down keeps the column it started from across a shorter line.
        KeyCase{"DownKeepsTheColumn", kLines, 8, 8, {{VK_DOWN}, {VK_DOWN}}, kLines, 23, 23},
        KeyCase{"DownThenUp", kLines, 8, 8, {{VK_DOWN}, {VK_UP}}, kLines, 8, 8},
        KeyCase{"UpOnTheFirstLineGoesToTheStart", kLines, 3, 3, {{VK_UP}}, kLines, 0, 0},
        KeyCase{"DownOnTheLastLineGoesToTheEnd", kLines, 17, 17, {{VK_DOWN}}, kLines, 24, 24},
        KeyCase{"ShiftDeleteCutsShiftInsertPastes",
                "abcdef",
                1,
                3,
                {{VK_DELETE, KC_SHIFT}, {VK_END}, {VK_INSERT, KC_SHIFT}},
                "adefbc",
                6,
                6},
        KeyCase{"CtrlInsertCopies",
                "abc",
                0,
                2,
                {{VK_INSERT, KC_CTRL}, {VK_END}, {VK_INSERT, KC_SHIFT}},
                "abcab",
                5,
                5},
        KeyCase{"AltBackspaceUndoes", "abc", 3, 3, {{0, 0, "de"}, {VK_BACKSPACE, KC_ALT}}, "abc", 3, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// "€uro Łódź", a line break, an emoji and "!": a stand-in is one character to every key.
const std::string kStandIns = "¤20ACuro ¤0141ód¤017A\r\n¤D83D¤DE00!";

INSTANTIATE_TEST_SUITE_P(
    StandIns, Keys,
    ::testing::Values(
        KeyCase{"RightStepsOverOne", kStandIns, 0, 0, {{VK_RIGHT}}, kStandIns, 1, 1},
        KeyCase{"LeftStepsOverAPair", kStandIns, 11, 11, {{VK_LEFT}}, kStandIns, 10, 10},
        KeyCase{"EndCountsThemOnce", kStandIns, 0, 0, {{VK_END}}, kStandIns, 9, 9},
        KeyCase{"ShiftRightSelectsOne", kStandIns, 10, 10, {{VK_RIGHT, KC_SHIFT}}, kStandIns, 10, 11},
        KeyCase{"BackspaceRemovesOne",
                kStandIns,
                9,
                9,
                {{VK_BACKSPACE}},
                "¤20ACuro ¤0141ód\r\n¤D83D¤DE00!",
                8,
                8},
        KeyCase{"DeleteRemovesAPair", kStandIns, 10, 10, {{VK_DELETE}}, "¤20ACuro ¤0141ód¤017A\r\n!", 10, 10},
        KeyCase{"CtrlLeftToTheWordStart", kStandIns, 9, 9, {{VK_LEFT, KC_CTRL}}, kStandIns, 5, 5},
        KeyCase{"CtrlRightOverTheWord", kStandIns, 5, 5, {{VK_RIGHT, KC_CTRL}}, kStandIns, 12, 12},
        KeyCase{"TypedEuro", "1 ", 2, 2, {{0, 0, "", 0x20AC}}, "1 ¤20AC", 3, 3},
        KeyCase{"TypedSignIsItself", "", 0, 0, {{0, 0, "5¤"}}, "5¤", 2, 2},
        KeyCase{"UndoTakesTypedCharactersBack",
                "a",
                1,
                1,
                {{0, 0, "", 0x0141}, {0, 0, "", 0x201E}, {VK_BACKSPACE, KC_ALT}},
                "a",
                1,
                1}),
    [](const auto& info) { return std::string(info.param.name); });

// A page is one line less than the 22 visible rows, so the last line seen before becomes the first
// one. Cursor and first visible character move together, and Page Up brings both back to 0.
TEST_F(EditControlTest, PageDownMovesByAPageAndScrolls) {
    std::string text;
    for (int i = 0; i < 100; ++i) text += "Zeile " + std::to_string(i) + "\r\n";
    load(text);
    key(VK_PAGEDOWN);  // 22 visible rows: 21 lines further
    EXPECT_EQ(send_long(MLM_LINEFROMCHAR, MPFROMLONG(ULONG(cursor()))), 21);
    EXPECT_EQ(send_long(MLM_LINEFROMCHAR, MPFROMLONG(ULONG(first_char()))), 21);
    key(VK_PAGEUP);
    EXPECT_EQ(cursor(), 0);
    EXPECT_EQ(first_char(), 0);
}

TEST_F(EditControlTest, UnhandledKeysAndReleasesGoOn) {
    EXPECT_EQ(LONGFROMMR(key(VK_F5)), FALSE);
    EXPECT_EQ(LONGFROMMR(key(VK_LEFT, KC_KEYUP)), FALSE);
    EXPECT_EQ(LONGFROMMR(key(VK_BACKTAB)), FALSE);
    // Built by hand because key() sends virtual keys. Ctrl with a letter is left to others, and
    // the length of 0 checked below shows that no "x" was inserted.
    EXPECT_EQ(
        LONGFROMMR(WinSendMsg(edit_, WM_CHAR, MPFROMSH2CH(KC_CHAR | KC_CTRL, 1, 0), MPFROM2SHORT('x', 0))),
        FALSE);
    // A key counts as handled even when it has no effect: the text is empty and the cursor cannot
    // go left.
    EXPECT_EQ(LONGFROMMR(key(VK_LEFT)), TRUE);
    EXPECT_EQ(send_long(MLM_QUERYTEXTLENGTH), 0);
}

TEST_F(EditControlTest, IgnoreTabLeavesTheTabKeyToTheOwner) {
    recreate(WS_VISIBLE | MLS_IGNORETAB);
    EXPECT_EQ(LONGFROMMR(key(VK_TAB)), FALSE);
    EXPECT_EQ(send_long(MLM_QUERYTEXTLENGTH), 0);
}

// Both the typed "x" and Delete, which would take the "a" at position 0, are refused without any
// notification, while Right still moves from 0 to 1.
TEST_F(EditControlTest, ReadOnlyRefusesKeysButMoves) {
    load("abc");
    send(MLM_SETREADONLY, MPFROMLONG(TRUE));
    type("x");
    key(VK_DELETE);
    key(VK_RIGHT);
    EXPECT_EQ(exported(), "abc");
    EXPECT_EQ(cursor(), 1);
    EXPECT_TRUE(notices().empty());
}

// The space belongs to the step of the word before it: the first undo takes "Welt", the second
// "Hallo ".
TEST_F(EditControlTest, TypingIsUndoneByWords) {
    type("Hallo Welt");
    EXPECT_EQ(SHORT1FROMMR(send(MLM_QUERYUNDO)), 1);
    send(MLM_UNDO);
    EXPECT_EQ(exported(), "Hallo ");
    send(MLM_UNDO);
    EXPECT_EQ(exported(), "");
    EXPECT_EQ(SHORT1FROMMR(send(MLM_QUERYUNDO)), 0);
}

// These keys go through the terminal's input and not through send_key, so they arrive because
// recreate gave the control the focus. The text has 3 characters, and Shift+Left selects from 3
// back to 2.
TEST_F(EditControlTest, KeysFromTheTerminalReachTheControl) {
    pm::display::KeyEvent a{KC_CHAR, 1, 0, 0x84, 0};  // ä
    pm::display::KeyEvent enter{KC_CHAR | KC_VIRTUALKEY, 1, 0, '\r', VK_NEWLINE};
    pm::display::KeyEvent left{KC_VIRTUALKEY | KC_SHIFT, 1, 0, 0, VK_LEFT};
    for (const auto& k : {a, enter, a, left}) terminal_->push_input(k);
    settle();
    EXPECT_EQ(exported(), "\x84\r\n\x84");
    EXPECT_EQ(sel_min(), 2);
    EXPECT_EQ(sel_max(), 3);
}

}  // namespace
}  // namespace mle_test
