// Find, Find next and Replace: what is found from where, the Replace loop, and the Find next item.
#include <gtest/gtest.h>

#include "app/editor_state.h"
#include "pm/core/testing.h"
#include "resources/ids.h"
#include "tests/app/app_fixture.h"

namespace {

using test_support::ScriptedUser;

// Reads one end of the selection, the smaller or the larger offset. hwndEdit belongs to the
// running editor, so call this only from within a check step.
LONG selection(USHORT which) {
    return LONGFROMMR(WinSendMsg(hwndEdit, MLM_QUERYSEL, MPFROMSHORT(which), MPVOID));
}

// The offsets are captured by value because the check runs later, inside run(), when these
// parameters are gone. `to` lies behind the last selected character.
void expect_selection(ScriptedUser& user, LONG from, LONG to) {
    user.check([=](test_support::Screen&) {
        EXPECT_EQ(selection(MLFQS_MINSEL), from);
        EXPECT_EQ(selection(MLFQS_MAXSEL), to);
    });
}

// Asks the menu for the item's disabled bit alone; TRUE extends the lookup to submenus. A zero bit
// means the item is enabled.
bool find_next_enabled() {
    return (SHORT1FROMMR(WinSendMsg(hwndMenu, MM_QUERYITEMATTR, MPFROM2SHORT(IDM_FINDNEXT, TRUE),
                                    MPFROMSHORT(MIA_DISABLED))) &
            MIA_DISABLED) == 0;
}

void expect_find_next(ScriptedUser& user, bool enabled) {
    user.check([=](test_support::Screen&) { EXPECT_EQ(find_next_enabled(), enabled); });
}

// Types the text into a new document and puts the cursor at its start.
void start_with(ScriptedUser& user, std::string_view text) {
    user.type(text);
    // Searches run from the cursor onwards, so the text just typed could not be found without this
    // jump back to its start.
    user.press(VK_HOME, KC_CTRL);
}

void find(ScriptedUser& user, std::string_view text) {
    user.ctrl('f');
    user.expectDialog("Suchen");
    user.type(text);
    user.press(VK_NEWLINE);
}

// Looked up afresh in each check because the dialog closes and opens again after a search, so a
// handle from an earlier opening must not be kept.
HWND replace_dialog() {
    return pm::testing::find_window("#1", "Ersetzen");
}

TEST(Find, IgnoresCaseAlsoOfUmlautsAndEnablesFindNext) {
    ScriptedUser user;
    start_with(user, "Die ÄPFEL und äpfel");
    expect_find_next(user, false);
    find(user, "äpfel");
    // Offsets count characters, an umlaut as one: "Die " takes 0 to 3, so ÄPFEL spans 4 to 9, and
    // the later match starts at 14.
    expect_selection(user, 4, 9);
    expect_find_next(user, true);
    user.ctrl('v');
    expect_selection(user, 14, 19);
    // This search starts behind the second match and does not wrap round, else it would select 4
    // to 9 again. Its failure also disables Find next.
    user.ctrl('v');
    user.expectBox("Text nicht gefunden.", "Suchen").answer(MBID_OK);
    expect_find_next(user, false);
    app_test::quit_without_saving(user);
    EXPECT_EQ(user.run({"morvex"}), 0);
}

// Typing leaves the cursor at offset 3, behind the only match, and the search neither looks back
// nor wraps.
TEST(Find, TextOnlyBeforeTheCursorIsNotFound) {
    ScriptedUser user;
    user.type("abc");
    find(user, "abc");
    user.expectBox("Text nicht gefunden.", "Suchen").answer(MBID_OK);
    expect_find_next(user, false);
    app_test::quit_without_saving(user);
    EXPECT_EQ(user.run({"morvex"}), 0);
}

TEST(Find, EmptyFieldClosesTheDialogAndEmptiesTheSearchText) {
    ScriptedUser user;
    start_with(user, "abc abc");
    find(user, "abc");
    user.ctrl('f');
    user.expectDialog("Suchen");
    user.press(VK_END).press(VK_HOME, KC_SHIFT).press(VK_DELETE);
    user.press(VK_NEWLINE);
    // Enter on the empty field runs no search: no box appears, and the menu item keeps the state
    // that the earlier successful search gave it.
    user.check([](test_support::Screen&) {
        EXPECT_STREQ(szFindText, "");
        EXPECT_TRUE(find_next_enabled());  // unchanged
    });
    app_test::quit_without_saving(user);
    EXPECT_EQ(user.run({"morvex"}), 0);
}

TEST(Find, BothDialogsShareTheSearchText) {
    ScriptedUser user;
    start_with(user, "x");
    find(user, "gesucht");
    user.expectBox("Text nicht gefunden.", "Suchen").answer(MBID_OK);
    user.ctrl('r');
    user.expectDialog("Ersetzen");
    user.check([](test_support::Screen&) {
        char text[60];
        WinQueryDlgItemText(replace_dialog(), IDC_SEARCHTEXT, sizeof text, text);
        EXPECT_STREQ(text, "gesucht");
    });
    user.press(VK_ESC);
    app_test::quit_without_saving(user);
    EXPECT_EQ(user.run({"morvex"}), 0);
}

TEST(Find, FieldTakesAtMostFiftyCharacters) {
    ScriptedUser user;
    user.ctrl('f');
    user.expectDialog("Suchen");
    user.type(std::string(55, 'q'));
    user.press(VK_NEWLINE);
    user.expectBox("Text nicht gefunden.", "Suchen").answer(MBID_OK);
    user.check([](test_support::Screen&) { EXPECT_EQ(std::string(szFindText), std::string(50, 'q')); });
    // The document is still empty and unchanged, so F3 alone ends the editor, without a question
    // about saving.
    user.press(VK_F3);
    EXPECT_EQ(user.run({"morvex"}), 0);
}

TEST(Replace, FirstOpeningDisablesReplacingAndReopeningsEnableIt) {
    ScriptedUser user;
    start_with(user, "alt alt");
    user.ctrl('r');
    user.expectDialog("Ersetzen");
    user.check([](test_support::Screen&) {
        const HWND dialog = replace_dialog();
        EXPECT_FALSE(WinIsWindowEnabled(WinWindowFromID(dialog, IDC_REPLACE)));
        EXPECT_FALSE(WinIsWindowEnabled(WinWindowFromID(dialog, IDC_REPLACEALL)));
        EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), WinWindowFromID(dialog, IDC_SEARCHTEXT));
    });
    user.type("alt");
    user.press(VK_NEWLINE);  // Suchen: found, the dialog opens again
    user.expectDialog("Ersetzen");
    expect_selection(user, 0, 3);
    // A match found through Replace leaves the Find next item disabled; in the tests above it was
    // the Find dialog that enabled it.
    expect_find_next(user, false);
    user.check([](test_support::Screen&) {
        const HWND dialog = replace_dialog();
        EXPECT_TRUE(WinIsWindowEnabled(WinWindowFromID(dialog, IDC_REPLACE)));
        EXPECT_EQ(WinQueryFocus(HWND_DESKTOP), WinWindowFromID(dialog, IDC_CHANGETEXT));
    });
    user.press(VK_ESC);
    app_test::quit_without_saving(user);
    EXPECT_EQ(user.run({"morvex"}), 0);
}

// In the reopened dialog the focus is in the replacement field: Tab reaches Suchen, Ersetzen,
// Alles ersetzen in turn, and Space presses the focused button.
void press_button(ScriptedUser& user, int tabs_from_replacement_field) {
    // With 2 the focus goes from the replacement field to Suchen and on to Ersetzen, where Space
    // presses it.
    for (int i = 0; i < tabs_from_replacement_field; ++i) user.press(VK_TAB);
    user.press(VK_SPACE);
}
constexpr int kReplaceButton = 2;
constexpr int kReplaceAllButton = 3;

// With the cursor at offset 1, Suchen finds the match at 4. Alles ersetzen takes that one and goes
// on to the end, ignoring case and without wrapping, which gives "Abc x x x".
TEST(Replace, ReplaceAllReplacesTheFoundMatchAndEveryLaterOneButNotEarlierOnes) {
    ScriptedUser user;
    start_with(user, "Abc abc ABC abc");
    user.press(VK_RIGHT);  // the first match lies before the cursor's search start
    user.ctrl('r');
    user.expectDialog("Ersetzen");
    user.type("abc");
    user.press(VK_TAB);
    user.type("x");
    user.press(VK_NEWLINE);
    user.expectDialog("Ersetzen");
    press_button(user, kReplaceAllButton);
    user.expectBox("Ersetzen beendet.", "Ersetzen").answer(MBID_OK);
    user.check([](test_support::Screen&) { EXPECT_EQ(app_test::editor_text(), "Abc x x x"); });
    app_test::quit_without_saving(user);
    EXPECT_EQ(user.run({"morvex"}), 0);
}

// Alles ersetzen on a loaded document after Suchen found the first match.
struct ReplaceAllCase {
    const char* what;
    std::string document;
    const char* find;
    const char* change;
    std::string after;  // the text afterwards; the document unchanged when the limit refuses it
    bool past_limit;
};

TEST(Replace, ReplaceAllIsOneStepForUndoAndRefusedWholePastTheLimit) {
    // The refused document has 4 + 65527 + 2 = 65533 bytes, and each "a" turned into "bb" adds
    // one. Two replacements reach 65535; the third would make 65536. The filler holds no "a", so
    // it adds no matches.
    const std::string filler(65527, 'x');
    const ReplaceAllCase cases[] = {
        {"one undo step", "eins zwei eins\r\neins", "eins", "drei", "drei zwei drei\r\ndrei", false},
        {"only the found match", "a x", "a", "bb", "bb x", false},
        {"past the limit after the first matches", "a a " + filler + " a", "a", "bb", "", true},
    };
    for (const ReplaceAllCase& c : cases) {
        SCOPED_TRACE(c.what);
        test_support::TempDir dir;
        const std::string name = dir.write("text.txt", c.document);
        // For the refused case the table's `after` is empty and goes unused: the document itself
        // is what must remain.
        const std::string after = c.past_limit ? c.document : c.after;
        ScriptedUser user;
        user.ctrl('r');
        user.expectDialog("Ersetzen");
        user.type(c.find);
        user.press(VK_TAB);
        user.type(c.change);
        user.press(VK_NEWLINE);
        user.expectDialog("Ersetzen");
        press_button(user, kReplaceAllButton);
        if (c.past_limit)
            user.expectBox("Datei ist zu groß -- 64K Grenze überschritten.", "Fehler").answer(MBID_OK);
        else
            user.expectBox("Ersetzen beendet.", "Ersetzen").answer(MBID_OK);
        user.expectScreenLacks("Ersetzen beendet.");
        user.check([&](test_support::Screen&) { EXPECT_EQ(app_test::editor_text(), after); });
        // A single undo has to take back all the replacements at once; after a refusal the text
        // must simply stay as it is.
        user.press(VK_BACKSPACE, KC_ALT);  // Widerrufen
        user.check([&](test_support::Screen&) { EXPECT_EQ(app_test::editor_text(), c.document); });
        if (c.past_limit)
            user.press(VK_F3);  // nothing changed: no question
        else
            app_test::quit_without_saving(user);
        EXPECT_EQ(user.run({"morvex", name}), 0);
    }
}

TEST(Replace, ErsetzenTwiceInARowInsertsTheReplacementAgainAtTheCursor) {
    ScriptedUser user;
    start_with(user, "eins zwei");
    user.ctrl('r');
    user.expectDialog("Ersetzen");
    user.type("eins");
    user.press(VK_TAB);
    user.type("1");
    user.press(VK_NEWLINE);
    user.expectDialog("Ersetzen");
    press_button(user, kReplaceButton);
    user.expectDialog("Ersetzen");
    // The first press turned the text into "1 zwei" and left the cursor behind the 1 with no match
    // selected. The second does not search again but inserts another 1 there, giving "11 zwei".
    press_button(user, kReplaceButton);
    user.expectDialog("Ersetzen");
    user.press(VK_ESC);
    user.check([](test_support::Screen&) { EXPECT_EQ(app_test::editor_text(), "11 zwei"); });
    app_test::quit_without_saving(user);
    EXPECT_EQ(user.run({"morvex"}), 0);
}

TEST(Replace, AChangedSearchFieldIsNotTakenByReplaceAll) {
    ScriptedUser user;
    start_with(user, "aa bb aa bb");
    user.ctrl('r');
    user.expectDialog("Ersetzen");
    user.type("aa");
    user.press(VK_TAB);
    user.type("cc");
    user.press(VK_NEWLINE);
    user.expectDialog("Ersetzen");
    user.press(VK_BACKTAB, KC_SHIFT);  // back into the search field
    user.press(VK_END).press(VK_HOME, KC_SHIFT);
    user.type("bb");
    // Back to the replacement field, because press_button counts its Tabs from there.
    user.press(VK_TAB);
    press_button(user, kReplaceAllButton);
    user.expectBox("Ersetzen beendet.", "Ersetzen").answer(MBID_OK);
    user.check([](test_support::Screen&) {
        // Alles ersetzen works with the text of the last Suchen: only "aa" is replaced, and the
        // "bb" in the field is dropped.
        EXPECT_EQ(app_test::editor_text(), "cc bb cc bb");
        EXPECT_STREQ(szFindText, "aa");
    });
    app_test::quit_without_saving(user);
    EXPECT_EQ(user.run({"morvex"}), 0);
}

TEST(Replace, CancelKeepsTheReplacementTextAndEmptyFieldsEndTheCommand) {
    ScriptedUser user;
    start_with(user, "aa");
    user.ctrl('r');
    user.expectDialog("Ersetzen");
    user.type("aa");
    user.press(VK_TAB);
    user.type("neu");
    user.press(VK_NEWLINE);
    user.expectDialog("Ersetzen");
    // The reopened dialog has its focus in the replacement field, so this clears "neu", which
    // Suchen had already stored. Esc then discards "anders".
    user.press(VK_END).press(VK_HOME, KC_SHIFT).press(VK_DELETE);
    user.type("anders");
    user.press(VK_ESC);
    user.check([](test_support::Screen&) { EXPECT_STREQ(szReplaceText, "neu"); });
    user.ctrl('r');
    user.expectDialog("Ersetzen");
    // The same keys now empty the search field, since a new command starts with the focus there.
    user.press(VK_END).press(VK_HOME, KC_SHIFT).press(VK_DELETE);  // empty search field
    user.press(VK_NEWLINE);
    user.expectScreenLacks("Datei nach Text durchsuchen und ersetzen...");
    user.check([](test_support::Screen&) {
        EXPECT_STREQ(szFindText, "");
        EXPECT_EQ(app_test::editor_text(), "aa");
    });
    app_test::quit_without_saving(user);
    EXPECT_EQ(user.run({"morvex"}), 0);
}

TEST(Replace, NotFoundEndsTheCommandWithItsOwnTitle) {
    ScriptedUser user;
    start_with(user, "abc");
    user.ctrl('r');
    user.expectDialog("Ersetzen");
    user.type("xyz");
    user.press(VK_NEWLINE);
    user.expectBox("Text nicht gefunden.", "Ersetzen").answer(MBID_OK);
    // After the box the dialog does not open again, unlike after a match.
    user.expectScreenLacks("Datei nach Text durchsuchen und ersetzen...");
    app_test::quit_without_saving(user);
    EXPECT_EQ(user.run({"morvex"}), 0);
}

}  // namespace
