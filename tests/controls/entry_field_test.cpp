// The entry field in a dialog: keys, clipboard, paste, mouse, scrolling and its notifications.
#include <gtest/gtest.h>

#include "pm/core/testing.h"
#include "pm/core/window.h"
#include "tests/support/dialog_fixture.h"

namespace dialog_test {
namespace {

constexpr USHORT kField = 10, kOther = 11;
// ES_MARGIN costs one column on each side of the text; ES_AUTOSCROLL lets the text grow beyond the
// columns shown.
constexpr ULONG kFieldStyle = WS_VISIBLE | WS_TABSTOP | ES_LEFT | ES_AUTOSCROLL | ES_MARGIN;

class EntryFieldTest : public DialogTest {
protected:
    // A dialog with the field (12 columns: 10 for text between the margins) and a button.
    HWND make(ULONG style = kFieldStyle) {
        // The button is the second tab stop, so the focus has somewhere to go when a test presses
        // Tab.
        return make_dialog(30, 3,
                           {{WC_ENTRYFIELD, "", style, {2, 0, 12, 1}, kField},
                            {WC_BUTTON, "OK", WS_VISIBLE | WS_TABSTOP | BS_DEFAULT, {2, 2, 8, 1}, kOther}});
    }
    // Runs the dialog with the given steps and answers the field's text at the end.
    std::string field_after(HWND dialog) {
        std::string text;
        // Queued last, this step reads the text after all earlier steps have been handled and
        // while the dialog still runs; Esc then ends it. The text is captured by reference, which
        // holds because run_dialog returns before this method does.
        then([&, dialog] {
            text = pm::testing::window_text(WinWindowFromID(dialog, kField));
            return Events{key(VK_ESC)};
        });
        run_dialog(dialog, kField);
        return text;
    }
    std::vector<USHORT> notifications() const {
        std::vector<USHORT> codes;
        // WM_CONTROL carries the control's id in the low 16 bits of mp1 and the notification code
        // in the high 16. Filtering on the id keeps out whatever the button reports.
        for (const Seen& s : seen_by_dialog({WM_CONTROL}))
            if ((s.mp1 & 0xFFFF) == kField) codes.push_back(static_cast<USHORT>(s.mp1 >> 16));
        return codes;
    }
};

TEST_F(EntryFieldTest, KeysEditTheText) {
    struct Case {
        const char* what;
        std::vector<Events> steps;
        const char* text;
    };
    // In "left and insert" three Lefts take the cursor from 4 to 1, so the "a" lands behind the
    // "H". Ctrl+Left stops before "Wort", which is why the "x" ends up there.
    const Case cases[] = {
        {"typing", {text("Hallo")}, "Hallo"},
        {"backspace", {text("Hallo"), {key(VK_BACKSPACE)}}, "Hall"},
        {"home and delete", {text("Hallo"), {key(VK_HOME), key(VK_DELETE)}}, "allo"},
        {"left and insert", {text("Hllo"), {key(VK_LEFT), key(VK_LEFT), key(VK_LEFT)}, text("a")}, "Hallo"},
        {"shift+home and typing", {text("Hallo"), {key(VK_HOME, KC_SHIFT)}, text("X")}, "X"},
        {"shift+left and backspace",
         {text("Hallo"), {key(VK_LEFT, KC_SHIFT), key(VK_LEFT, KC_SHIFT), key(VK_BACKSPACE)}},
         "Hal"},
        {"end after home", {text("ab"), {key(VK_HOME), key(VK_END)}, text("c")}, "abc"},
        {"insert toggles overtype", {text("abcd"), {key(VK_HOME), key(VK_INSERT)}, text("XY")}, "XYcd"},
        {"ctrl+left by words", {text("ein Wort"), {key(VK_LEFT, KC_CTRL)}, text("x")}, "ein xWort"},
        {"umlauts", {text("\x84\x94\x81")}, "\x84\x94\x81"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const HWND dialog = make();
        // This only queues the steps; they run inside field_after, against a dialog made afresh
        // for each case.
        for (const Events& step : c.steps) then(step);
        EXPECT_EQ(field_after(dialog), c.text);
    }
}

TEST_F(EntryFieldTest, EachChangeIsNotifiedAndQueried) {
    const HWND dialog = make();
    HWND field = WinWindowFromID(dialog, kField);
    then(text("ab"));
    then([&] {
        // The query itself clears the changed flag, so the second one must answer false although
        // the text is still "ab".
        EXPECT_TRUE(LONGFROMMR(WinSendMsg(field, EM_QUERYCHANGED, MPVOID, MPVOID)));
        EXPECT_FALSE(LONGFROMMR(WinSendMsg(field, EM_QUERYCHANGED, MPVOID, MPVOID)));
        return Events{key(VK_LEFT), key(VK_HOME)};  // no change
    });
    // The cursor is at the start after Home, so this erases the "a" and makes the third change
    // after the two typed letters.
    then({key(VK_DELETE)});
    field_after(dialog);
    EXPECT_EQ(notifications(),
              (std::vector<USHORT>{EN_SETFOCUS, EN_CHANGE, EN_CHANGE, EN_CHANGE, EN_KILLFOCUS}));
}

TEST_F(EntryFieldTest, TheClipboardKeysCutCopyAndPaste) {
    const HWND dialog = make();
    // The steps fill these while field_after runs the dialog, so they may be compared only after
    // that call.
    std::optional<std::string> copied, cut;
    then(text("Hallo Welt"));
    then({key(VK_HOME, KC_SHIFT), key(VK_INSERT, KC_CTRL)});
    // The clipboard is read one step after the copy keys, when they have been handled.
    // Ctrl+Shift+Left from the end then selects "Welt", and Shift+Delete cuts it, leaving "Hallo "
    // with its blank.
    then([&] {
        copied = pm::clipboard_text();
        return Events{key(VK_END), key(VK_LEFT, KC_SHIFT | KC_CTRL), key(VK_DELETE, KC_SHIFT)};
    });
    then([&] {
        cut = pm::clipboard_text();
        return Events{key(VK_HOME), key(VK_INSERT, KC_SHIFT)};
    });
    EXPECT_EQ(field_after(dialog), "WeltHallo ");
    EXPECT_EQ(copied, "Hallo Welt");
    EXPECT_EQ(cut, "Welt");
}

TEST_F(EntryFieldTest, APasteComesInAsOneChangeUpToItsLineEnd) {
    const HWND dialog = make();
    // The escape \x81 ends before the "g", which is no hexadecimal digit; a letter from a to f
    // there would be taken into it.
    then({test_support::paste_event("eingef\x81gt\r\nzweite Zeile")});
    EXPECT_EQ(field_after(dialog), "eingef\x81gt");
    EXPECT_EQ(notifications(), (std::vector<USHORT>{EN_SETFOCUS, EN_CHANGE, EN_KILLFOCUS}));
}

TEST_F(EntryFieldTest, APasteStopsAtTheLimit) {
    const HWND dialog = make();
    WinSendDlgItemMsg(dialog, kField, EM_SETTEXTLIMIT, MPFROMSHORT(5), MPVOID);
    pm::set_clipboard_text("123456789");
    then({key(VK_INSERT, KC_SHIFT)});
    EXPECT_EQ(field_after(dialog), "12345");
    // Only the presence of EN_OVERFLOW is checked, so its place among the other notifications
    // stays open.
    const auto codes = notifications();
    EXPECT_NE(std::find(codes.begin(), codes.end(), EN_OVERFLOW), codes.end());
}

TEST_F(EntryFieldTest, TheFocusFromTabSelectsTheWholeText) {
    const HWND dialog = make();
    WinSetDlgItemText(dialog, kField, "alt");
    // Coming back by Tab must select "alt"; otherwise the typed letters would be added to it
    // instead of replacing it.
    then({key(VK_TAB), key(VK_TAB)});  // to the button and back
    then(text("neu"));
    EXPECT_EQ(field_after(dialog), "neu");
}

TEST_F(EntryFieldTest, ALongTextScrollsAndTheCursorStaysInView) {
    const HWND dialog = make();
    then(text("abcdefghijklmnop"));
    // Sixteen letters and the cursor need 17 columns, so the first seven letters scroll off and
    // "h" is leftmost. Text starts at col + 1, after the margin, which puts the cursor at col + 1
    // + 9.
    then([&] {
        const pm::CellRect cells = pm::screen_cells(WinWindowFromID(dialog, kField));
        // Ten columns between the margins: the last nine letters and the cursor.
        EXPECT_EQ(screen().line(cells.row).substr(cells.col + 1, 9), "hijklmnop");
        EXPECT_EQ(screen().cursor().col, cells.col + 10);
        EXPECT_EQ(screen().cursor().row, cells.row);
        return Events{key(VK_HOME)};
    });
    then([&] {
        const pm::CellRect cells = pm::screen_cells(WinWindowFromID(dialog, kField));
        EXPECT_EQ(screen().line(cells.row).substr(cells.col + 1, 10), "abcdefghij");
        EXPECT_EQ(screen().cursor().col, cells.col + 1);
        return Events{};
    });
    EXPECT_EQ(field_after(dialog), "abcdefghijklmnop");
}

TEST_F(EntryFieldTest, AFieldThatDoesNotScrollStopsAtItsWidth) {
    // Without ES_AUTOSCROLL the field takes only what its 12 - 2 = 10 text columns can show, and
    // the last six letters are refused.
    const HWND dialog = make(WS_VISIBLE | WS_TABSTOP | ES_LEFT | ES_MARGIN);
    then(text("abcdefghijklmnop"));
    EXPECT_EQ(field_after(dialog), "abcdefghij");
}

TEST_F(EntryFieldTest, TheMousePlacesTheCursorAndDragsASelection) {
    const HWND dialog = make();
    WinSetDlgItemText(dialog, kField, "abcdef");
    then([&] {
        const pm::CellRect cells = pm::screen_cells(WinWindowFromID(dialog, kField));
        // Column col + 1 holds "a", so col + 3 is "c" and the typed "X" gives "abXcdef".
        return test_support::click_events(cells.col + 3, cells.row);  // before "c"
    });
    then(text("X"));
    then([&] {
        const pm::CellRect cells = pm::screen_cells(WinWindowFromID(dialog, kField));
        // The drag runs from index 0 to index 3, the end being exclusive; typing "-" then replaces
        // those three characters.
        return test_support::drag_events(cells.col + 1, cells.row, cells.col + 4, cells.row);  // "abX"
    });
    then(text("-"));
    EXPECT_EQ(field_after(dialog), "-cdef");
}

TEST_F(EntryFieldTest, ASelectionBecomesThePrimarySelectionAndTheMiddleButtonPastesIt) {
    const HWND dialog = make();
    WinSetDlgItemText(dialog, kField, "abcdef");
    then([&] {
        const pm::CellRect cells = pm::screen_cells(WinWindowFromID(dialog, kField));
        return test_support::drag_events(cells.col + 2, cells.row, cells.col + 4, cells.row);  // "bc"
    });
    then([&] {
        EXPECT_EQ(terminal_->primary_selection, "bc");
        // A different text shows that the paste is taken from the terminal's selection and not
        // from the field's own "bc".
        terminal_->primary_selection = "XY";
        const pm::CellRect cells = pm::screen_cells(WinWindowFromID(dialog, kField));
        return test_support::click_events(cells.col + 6, cells.row, 3);  // before "f"
    });
    // "bc" is still there: the middle click pastes at the clicked cell and does not replace the
    // text selected before.
    EXPECT_EQ(field_after(dialog), "abcdeXYf");
}

}  // namespace
}  // namespace dialog_test
