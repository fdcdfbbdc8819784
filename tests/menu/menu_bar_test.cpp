// The frame's menu bar and pull-downs: WM_INITMENU before a pull-down shows, walking with keys
// and mnemonics (the shared E of "~Editieren"), disabled items, the mouse, help for items and
// the item messages.
#include <gtest/gtest.h>

#include "pm/core/theme.h"
#include "pm/core/window.h"
#include "tests/support/frame_fixture.h"

namespace frame_test {
namespace {

using Commands = std::vector<std::pair<USHORT, USHORT>>;

// Screen positions are column, then row, counted from 0. The bar is on row 1 and an open pull-down
// has its top border on row 2, so item i of a pull-down is on row 3 + i. The tests' fixed
// coordinates rest on this.
class MenuBar : public FrameTest {
protected:
    HWND menu() const { return WinWindowFromID(frame_, FID_MENU); }
    // TRUE makes the search go into the pull-downs, where these items are. The second parameter
    // holds a mask and the new bits, so enabling sends the same mask with 0 and leaves other
    // attributes alone.
    void disable(USHORT id, bool disabled = true) {
        WinSendMsg(menu(), MM_SETITEMATTR, MPFROM2SHORT(id, TRUE),
                   MPFROM2SHORT(MIA_DISABLED, disabled ? MIA_DISABLED : 0));
    }
    // The mask limits the answer to the disabled bit, so nonzero means disabled whatever else is
    // set.
    bool disabled(USHORT id) const {
        return SHORT1FROMMR(WinSendMsg(menu(), MM_QUERYITEMATTR, MPFROM2SHORT(id, TRUE),
                                       MPFROMSHORT(MIA_DISABLED))) != 0;
    }
    // The row of the open pull-down (column 9 is inside the "~Editieren" box) that shows a text.
    int pulldown_row(std::string_view text) const {
        // Starting at row 2 leaves out the bar itself, so a result of -1 also serves as the sign
        // that the pull-down is closed.
        for (int r = 2; r < 25; ++r)
            if (row(r).find(text) != std::string::npos) return r;
        return -1;
    }
    // The highlighted item's text in the Edit pull-down (its labels start at column 10).
    std::string highlighted_edit_item() const {
        // Rows 3 to 14 are the 12 entries of the Edit menu. Two colours count because the first
        // letter of a label has the mnemonic's colour in "~Kopieren" but the plain one in "Suche
        // ~Nächsten". The text is cut or padded to 14 columns, so "Gehe zu Zeile..." reads "Gehe
        // zu Zeile.".
        for (int r = 3; r < 15; ++r)
            if (cell(10, r).attr == pm::theme::kMenuSelected ||
                cell(10, r).attr == pm::theme::kMenuSelectedMnemonic)
                return row(r).substr(10, 14);
        return {};
    }
    // The cast keeps the low word of the first parameter, the menu's id. Repeats stay in the list,
    // in order of arrival.
    std::vector<USHORT> init_menus() const {
        std::vector<USHORT> ids;
        for (const auto& m : client_messages({WM_INITMENU})) ids.push_back(static_cast<USHORT>(m.mp1));
        return ids;
    }
};

// The client looks at the menu window while it handles WM_INITMENU, the moment at which an
// application may still change items unseen.
TEST_F(MenuBar, InitMenuComesBeforeThePulldownShows) {
    create();
    // Starts as true so that the later check fails if the message never comes.
    bool shown_at_init = true;
    on_client([&](ULONG msg, MPARAM, MPARAM mp2) {
        if (msg == WM_INITMENU) shown_at_init = WinIsWindowVisible(HWNDFROMMP(mp2));
        return false;
    });
    press(VK_F10);
    EXPECT_TRUE(init_menus().empty());  // F10 only highlights the first item
    EXPECT_EQ(cell(2, 1).attr, pm::theme::kMenuSelectedMnemonic);
    press(VK_DOWN);
    EXPECT_EQ(init_menus(), (std::vector<USHORT>{100}));
    EXPECT_FALSE(shown_at_init);
    EXPECT_EQ(row(2).substr(1, 2), "\xDA\xC4");
    // The box is 2 + 16 + 3 + 6 + 2 = 29 columns wide, 16 for "Sichern unter..." and 6 for the
    // shortcut. "Neu..." takes 6 of the 16, which leaves 10 blanks and the gap of 3.
    EXPECT_EQ(row(3).substr(1, 29), "\xB3 Neu..." + std::string(13, ' ') + "Strg+N \xB3");
    EXPECT_EQ(row(5).substr(1, 3), "\xC3\xC4\xC4");  // a separator
    press(VK_RIGHT);
    press(VK_RIGHT);
    press(VK_RIGHT);  // wraps round to "~Datei"
    // A menu that is opened again is announced again, so 100 appears twice.
    EXPECT_EQ(init_menus(), (std::vector<USHORT>{100, 200, 300, 100}));
}

// The item is disabled from within WM_INITMENU, so this also shows that such a change already
// holds for the first drawing and for the first key.
TEST_F(MenuBar, ArrowsSkipSeparatorsAndDisabledItemsAndEnterChooses) {
    create();
    on_client([this](ULONG msg, MPARAM mp1, MPARAM) {
        if (msg == WM_INITMENU && SHORT1FROMMP(mp1) == 200) disable(202);  // Ausschneiden
        return false;
    });
    type('e', KC_ALT);
    EXPECT_EQ(highlighted_edit_item(), "Widerrufen    ");
    press(VK_DOWN);  // past the separator and the disabled "Ausschneiden"
    EXPECT_EQ(highlighted_edit_item(), "Kopieren      ");
    EXPECT_EQ(cell(10, pulldown_row("Ausschneiden")).attr, pm::theme::kMenuDisabled);
    // The first Up goes back over the disabled item and the separator to "Widerrufen"; the second
    // leaves the top.
    press(VK_UP);
    press(VK_UP);  // wraps to the last item
    EXPECT_EQ(highlighted_edit_item(), "Gehe zu Zeile.");
    press(VK_NEWLINE);
    EXPECT_EQ(commands(), (Commands{{209, CMDSRC_MENU}}));
    // The second word is FALSE because the choice was made by key, not by mouse.
    EXPECT_EQ(client_messages({WM_COMMAND})[0].mp2, ULONGFROMMP(MPFROM2SHORT(CMDSRC_MENU, FALSE)));
    EXPECT_EQ(pulldown_row("Kopieren"), -1);  // closed
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), client_);
}

// "Einfügen" and "Ersetzen" share E, so the letter only moves the highlight between them, in
// either case, and wraps round. A letter that one item has alone sends the command without Enter.
TEST_F(MenuBar, SharedMnemonicCyclesAndEnterChoosesUniqueOneChoosesAtOnce) {
    create();
    type('e', KC_ALT);
    type('e');
    EXPECT_EQ(highlighted_edit_item(), "Einf\x81gen      ");
    type('E');
    EXPECT_EQ(highlighted_edit_item(), "Ersetzen...   ");
    type('e');
    EXPECT_EQ(highlighted_edit_item(), "Einf\x81gen      ");
    EXPECT_TRUE(commands().empty());
    press(VK_NEWLINE);
    EXPECT_EQ(commands(), (Commands{{204, CMDSRC_MENU}}));
    // The choice closed the menu, so it has to be opened again before the next letter.
    type('e', KC_ALT);
    type('s');  // "~Suchen..." alone has S
    EXPECT_EQ(commands(), (Commands{{204, CMDSRC_MENU}, {206, CMDSRC_MENU}}));
}

// With "Einfügen" disabled, E finds "Ersetzen" and stays there. It still doesn't choose at once,
// although only one enabled item is left: whether a mnemonic is shared doesn't depend on the
// disabled state.
TEST_F(MenuBar, SharedMnemonicSkipsADisabledPartner) {
    create();
    disable(204);
    type('e', KC_ALT);
    type('e');
    EXPECT_EQ(highlighted_edit_item(), "Ersetzen...   ");
    type('e');
    EXPECT_EQ(highlighted_edit_item(), "Ersetzen...   ");
    EXPECT_TRUE(commands().empty());
}

TEST_F(MenuBar, DisabledItemIsDimmedAndCannotBeChosen) {
    create();
    disable(207);
    EXPECT_TRUE(disabled(207));
    type('e', KC_ALT);
    // The literal is in two parts because the "c" would otherwise be read as a further hex digit
    // of \x84.
    const int r = pulldown_row(
        "Suche N\x84"
        "chsten");
    // Stops here if the item isn't shown, since -1 is no row to click on.
    ASSERT_GT(r, 0);
    EXPECT_EQ(cell(10, r).attr, pm::theme::kMenuDisabled);
    type('n');  // its mnemonic
    click(12, r);
    EXPECT_TRUE(commands().empty());
    EXPECT_NE(pulldown_row("Kopieren"), -1);  // still open
    // Escape works in two steps: the first closes the pull-down, the second leaves the bar and
    // gives the focus back to the client.
    press(VK_ESC);
    EXPECT_EQ(pulldown_row("Kopieren"), -1);
    press(VK_ESC);
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), client_);
}

// The click lands on the first separator of the File menu, inside the box. It neither sends a
// command nor closes the pull-down, unlike a click outside.
TEST_F(MenuBar, SeparatorsCannotBeChosen) {
    create();
    type('d', KC_ALT);
    click(5, pulldown_row("\xC3\xC4\xC4"));
    EXPECT_TRUE(commands().empty());
    EXPECT_NE(pulldown_row("Sichern"), -1);
}

// Column 10 is within "Editieren" (8 to 18) and column 3 within "Datei" (1 to 7). The click at 60,
// 15 is outside the box and must only close the menu, so the number of commands stays at 1.
TEST_F(MenuBar, MouseOpensChoosesAndClosesElsewhere) {
    create();
    click(10, 1);  // "Editieren"
    EXPECT_EQ(init_menus(), (std::vector<USHORT>{200}));
    const int copy = pulldown_row("Kopieren");
    ASSERT_GT(copy, 0);
    click(12, copy);
    EXPECT_EQ(commands(), (Commands{{203, CMDSRC_MENU}}));
    click(3, 1);  // "Datei"
    EXPECT_NE(pulldown_row("Verlassen"), -1);
    click(60, 15);  // elsewhere
    EXPECT_EQ(pulldown_row("Verlassen"), -1);
    EXPECT_EQ(commands().size(), 1u);
    click(3, 1);
    click(3, 1);  // the open item again closes the menu
    EXPECT_EQ(pulldown_row("Verlassen"), -1);
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), client_);
}

// Row 7 is 3 + 4, the fifth entry of the File menu, and the release there chooses it. A release on
// the bar chooses nothing and leaves the pull-down open. The list has 100 twice because each drag
// opens "Datei" first.
TEST_F(MenuBar, DraggingFromTheBarOverItemsHighlightsAndReleaseChooses) {
    create();
    drag(3, 1, 5, 7);  // from "Datei" down to "Sichern unter..."
    EXPECT_EQ(commands(), (Commands{{104, CMDSRC_MENU}}));
    drag(3, 1, 12, 1);  // across the bar: "Editieren" opens instead, nothing chosen
    EXPECT_EQ(init_menus(), (std::vector<USHORT>{100, 100, 200}));
    EXPECT_NE(pulldown_row("Kopieren"), -1);
    EXPECT_EQ(commands().size(), 1u);
}

TEST_F(MenuBar, HelpForTheHighlightedItemAlsoWhenDisabled) {
    create();
    // The hook's lambda captures nothing, so it can reach only a static list. That list outlives
    // the test and is cleared in case the test runs more than once.
    static std::vector<USHORT> asked;
    asked.clear();
    // The hook is shared by the whole process. No ASSERT may stand between here and the restoring
    // line, since its early return would leave the replacement in place for later tests.
    const auto saved = pm::hooks().item_help;
    pm::hooks().item_help = [](HWND, USHORT item) {
        asked.push_back(item);
        return true;
    };
    disable(207);
    type('e', KC_ALT);
    press(VK_F1);  // "Widerrufen"; the menu closes for the help window
    EXPECT_EQ(pulldown_row("Kopieren"), -1);
    type('e', KC_ALT);
    const int r = pulldown_row(
        "Suche N\x84"
        "chsten");
    // The arrow keys skip a disabled item, so the mouse is the way to highlight it.
    move_mouse(12, r);  // the mouse highlights a disabled item too
    press(VK_F1);
    pm::hooks().item_help = saved;
    EXPECT_EQ(asked, (std::vector<USHORT>{201, 207}));
}

// The count covers the bar's 3 items only, while the text of 101 is found inside a pull-down. The
// length 14 includes "~" and the tab but not the final NUL: 7 + 1 + 6.
TEST_F(MenuBar, ItemMessagesFindItemsInSubmenus) {
    create();
    EXPECT_EQ(LONGFROMMR(WinSendMsg(menu(), MM_QUERYITEMCOUNT, MPVOID, MPVOID)), 3);
    char text[40];
    EXPECT_EQ(LONGFROMMR(WinSendMsg(menu(), MM_QUERYITEMTEXT, MPFROM2SHORT(101, sizeof text), MPFROMP(text))),
              14);
    EXPECT_STREQ(text, "~Neu...\tStrg+N");
    // With FALSE the search stops at the bar, so the message fails and must leave the item
    // unchanged. An unknown id fails even with TRUE.
    EXPECT_FALSE(LONGFROMMR(WinSendMsg(menu(), MM_SETITEMATTR, MPFROM2SHORT(207, FALSE),
                                       MPFROM2SHORT(MIA_DISABLED, MIA_DISABLED))));  // not on the bar itself
    EXPECT_FALSE(disabled(207));
    disable(207);
    EXPECT_TRUE(disabled(207));
    disable(207, false);
    EXPECT_FALSE(disabled(207));
    EXPECT_FALSE(LONGFROMMR(WinSendMsg(menu(), MM_SETITEMATTR, MPFROM2SHORT(999, TRUE),
                                       MPFROM2SHORT(MIA_DISABLED, MIA_DISABLED))));
}

}  // namespace
}  // namespace frame_test
