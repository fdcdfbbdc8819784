// Accelerators of the editor's table at a standard frame: every key gives its command after
// WM_INITMENU for the item's submenu; a key whose item is disabled stays an ordinary key; no
// translation while a menu or another top-level window has the focus.
#include <gtest/gtest.h>

#include "tests/support/frame_fixture.h"
#include "tests/support/user_input.h"

namespace frame_test {
namespace {

using Commands = std::vector<std::pair<USHORT, USHORT>>;

// Adds two helpers to the shared frame fixture: one changes a menu item's state, the other reads
// back the keys that passed through untranslated. Tests compare the latter with commands(), so a
// key shows up either as a command or as a keystroke.
class Accelerators : public FrameTest {
protected:
    // The frame's menu is found by its FID_MENU id, and TRUE in the second half of the first
    // parameter makes the search go down into submenus, where items such as 205 live. The
    // attribute appears twice because the first value is the mask and the second the new state, so
    // other attributes of the item stay as they are.
    void disable(USHORT id) {
        WinSendMsg(WinWindowFromID(frame_, FID_MENU), MM_SETITEMATTR, MPFROM2SHORT(id, TRUE),
                   MPFROM2SHORT(MIA_DISABLED, MIA_DISABLED));
    }
    // The keys that reached the client as WM_CHAR (key presses only): their virtual keys or characters.
    std::vector<USHORT> keys_at_client() const {
        std::vector<USHORT> keys;
        // A WM_CHAR carries the virtual key in the high word of mp2 and the character in the low
        // word. The virtual key wins when there is one: Del yields VK_DELETE, while a plain 'v'
        // has a zero high word and yields 'v'.
        for (const auto& m : client_messages({WM_CHAR}))
            if (!(m.mp1 & KC_KEYUP))
                keys.push_back(static_cast<USHORT>((m.mp2 >> 16) ? (m.mp2 >> 16) : (m.mp2 & 0xFFFF)));
        return keys;
    }
};

TEST_F(Accelerators, EveryKeyOfTheTableGivesItsCommandAfterInitMenuForItsSubmenu) {
    create();
    const struct {
        const char* key;
        pm::display::KeyEvent event;
        USHORT command;
        USHORT submenu;
    } cases[] = {
        {"F3", test_support::virtual_key(VK_F3), 105, 100},
        {"Alt+Backspace", test_support::virtual_key(VK_BACKSPACE, KC_ALT), 201, 200},
        {"Shift+Del", test_support::virtual_key(VK_DELETE, KC_SHIFT), 202, 200},
        {"Ctrl+Ins", test_support::virtual_key(VK_INSERT, KC_CTRL), 203, 200},
        {"Shift+Ins", test_support::virtual_key(VK_INSERT, KC_SHIFT), 204, 200},
        {"Del", test_support::virtual_key(VK_DELETE), 205, 200},
        {"Ctrl+F", test_support::character_key('f', KC_CTRL), 206, 200},
        {"Ctrl+V", test_support::character_key('v', KC_CTRL), 207, 200},
        {"Ctrl+R", test_support::character_key('r', KC_CTRL), 208, 200},
        {"Ctrl+G", test_support::character_key('g', KC_CTRL), 209, 200},
        {"Ctrl+N", test_support::character_key('n', KC_CTRL), 101, 100},
        {"Ctrl+O", test_support::character_key('o', KC_CTRL), 102, 100},
        {"Ctrl+S", test_support::character_key('s', KC_CTRL), 103, 100},
        {"Ctrl+A", test_support::character_key('a', KC_CTRL), 104, 100},
    };
    for (const auto& c : cases) {
        // Forgetting the earlier messages makes the indexes 0 and 1 below belong to this key
        // alone.
        forget();
        input({c.event});
        const auto got = client_messages({WM_INITMENU, WM_COMMAND, WM_CHAR});
        // WM_CHAR is in the filter so that a key which was translated and also passed on would
        // make a third message. The assertion is fatal because the next lines index the result.
        ASSERT_EQ(got.size(), 2u) << c.key;
        EXPECT_EQ(got[0].msg, ULONG(WM_INITMENU)) << c.key;
        EXPECT_EQ(got[0].mp1, c.submenu) << c.key;
        EXPECT_EQ(got[1].msg, ULONG(WM_COMMAND)) << c.key;
        EXPECT_EQ(got[1].mp1, c.command) << c.key;
        // The second half of mp2 tells whether the mouse caused the command; FALSE marks the
        // keyboard.
        EXPECT_EQ(got[1].mp2, ULONGFROMMP(MPFROM2SHORT(CMDSRC_ACCELERATOR, FALSE))) << c.key;
    }
}

// Ctrl+V must give 207; the neighbouring 204 belongs to Shift+Ins.
TEST_F(Accelerators, CtrlVIsFindNextNotPaste) {
    create();
    input({test_support::character_key('v', KC_CTRL)});
    EXPECT_EQ(commands(), (Commands{{207, CMDSRC_ACCELERATOR}}));
}

// The item's state has to be read after WM_INITMENU has returned. Here 205 is still enabled when
// Del is pressed and becomes disabled inside that message, so a check made earlier would wrongly
// send the command.
TEST_F(Accelerators, KeyWhoseItemTheClientDisablesArrivesAsAKeystroke) {
    create();
    // The client decides at WM_INITMENU, as the editor does for its Edit menu.
    on_client([this](ULONG msg, MPARAM mp1, MPARAM) {
        // Returning false lets the default processing of the message go on after the item has been
        // disabled.
        if (msg == WM_INITMENU && SHORT1FROMMP(mp1) == 200) disable(205);
        return false;
    });
    press(VK_DELETE);
    EXPECT_TRUE(commands().empty());
    EXPECT_EQ(keys_at_client(), (std::vector<USHORT>{VK_DELETE}));
    const auto got = client_messages({WM_INITMENU, WM_CHAR});
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].msg, ULONG(WM_INITMENU));
    // WM_INITMENU comes again for submenu 200 and disables 205 once more, which leaves 202 alone.
    // The first Del added no command, so the list holds exactly this one.
    press(VK_DELETE, KC_SHIFT);  // Cut is still enabled
    EXPECT_EQ(commands(), (Commands{{202, CMDSRC_ACCELERATOR}}));
}

// The modifiers must match exactly: V is in the table with Ctrl but not alone or with Ctrl+Alt,
// and Del is there alone and with Shift but not with Ctrl. Such keys do not even cause a
// WM_INITMENU.
TEST_F(Accelerators, KeysOutsideTheTableAreOrdinaryKeys) {
    create();
    type('v');
    press(VK_DELETE, KC_CTRL);
    type('v', KC_CTRL | KC_ALT);
    EXPECT_TRUE(commands().empty());
    EXPECT_TRUE(client_messages({WM_INITMENU}).empty());
    EXPECT_EQ(keys_at_client().size(), 3u);
}

TEST_F(Accelerators, NoTranslationWhileTheMenuHasTheFocus) {
    create();
    press(VK_F10);
    input({test_support::character_key('o', KC_CTRL)});
    press(VK_DELETE);
    EXPECT_TRUE(commands().empty());
    // Esc gives the focus back to the client. Nothing is forgotten in between, so the list below
    // would also show a command that came late from the keys pressed in the menu.
    press(VK_ESC);
    input({test_support::character_key('o', KC_CTRL)});
    EXPECT_EQ(commands(), (Commands{{102, CMDSRC_ACCELERATOR}}));
}

TEST_F(Accelerators, NoTranslationForAnotherTopLevelWindow) {
    create();
    // The second window uses the client's class, so its messages go through the same recording
    // procedure. That is why its 'o' can be seen by keys_at_client().
    HWND other = WinCreateWindow(HWND_DESKTOP, kClientClass, "", WS_VISIBLE, 0, 0, 160, 64, 0, HWND_TOP, 1,
                                 nullptr, nullptr);
    WinSetFocus(HWND_DESKTOP, other);
    forget();
    input({test_support::character_key('o', KC_CTRL)});
    EXPECT_TRUE(commands().empty());
    EXPECT_EQ(keys_at_client(), (std::vector<USHORT>{'o'}));  // reached the other window
}

TEST_F(Accelerators, FrameWithoutTableTranslatesNothing) {
    // Without this flag F3, which otherwise gives command 105, has no table to be looked up in.
    create(FCF_STANDARD & ~FCF_ACCELTABLE);
    press(VK_F3);
    EXPECT_TRUE(commands().empty());
    EXPECT_EQ(keys_at_client(), (std::vector<USHORT>{VK_F3}));
}

}  // namespace
}  // namespace frame_test
