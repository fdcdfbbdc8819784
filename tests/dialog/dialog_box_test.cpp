// Modal dialogs from the program's templates: creation and WM_INITDLG, the keyboard (Tab order,
// Enter, Esc, arrows), the mouse, item texts, and what the owner sees meanwhile.
#include <gtest/gtest.h>

#include <cstring>

#include "pm/core/testing.h"
#include "pm/core/theme.h"
#include "pm/core/window.h"
#include "pm/frame/frame_window.h"
#include "resources/ids.h"
#include "tests/support/dialog_fixture.h"

namespace dialog_test {
namespace {

using pm::display::MouseEvent;

// Runs the program's dialogs against a scripted user and checks their results, focus, drawing and
// messages. A test queues steps with then(), and the memory terminal plays the next one each time
// the dialog's loop waits for input. The call to run() blocks until the dialog ends, so the steps
// have to be queued before it, and whatever needs the open dialog is looked at inside a step. The
// dialog procedure logs each message, then lets a handler set by on_dialog answer before the
// default handling. If the steps run out with the dialog still open, the terminal hangs up and the
// result is DID_ERROR.
class DialogBoxTest : public DialogTest {
protected:
    // Returns the value the dialog was dismissed with; create travels to the dialog procedure as
    // the second parameter of WM_INITDLG.
    ULONG run(ULONG id, PVOID create = nullptr) {
        return WinDlgBox(HWND_DESKTOP, owner_, dialog_proc, 0, id, create);
    }
    // The commands the dialog procedure received: id and source.
    std::vector<std::pair<USHORT, USHORT>> commands() const {
        // WM_COMMAND carries the id in the low word of mp1 and the source in the low word of mp2,
        // so the upper halves are masked off.
        std::vector<std::pair<USHORT, USHORT>> out;
        for (const Seen& s : seen_by_dialog({WM_COMMAND}))
            out.emplace_back(static_cast<USHORT>(s.mp1 & 0xFFFF), static_cast<USHORT>(s.mp2 & 0xFFFF));
        return out;
    }
    // Tells the focus at the moment of the call, so it is useful only inside a step; after run()
    // the focus is back with the owner.
    static USHORT focused_id() { return WinQueryWindowUShort(pm::testing::focus(), QWS_ID); }
};

TEST_F(DialogBoxTest, EscGivesCancelInEveryDialog) {
    for (ULONG id : {IDD_ABOUT, IDD_FIND, IDD_REPLACE, IDD_GOTOLINE}) {
        SCOPED_TRACE(id);
        then({key(VK_ESC)});
        EXPECT_EQ(run(id), static_cast<ULONG>(DID_CANCEL));
    }
    // The log is not cleared between runs, so the four dialogs leave four equal entries. Esc
    // reports CMDSRC_OTHER, whereas a pressed button reports CMDSRC_PUSHBUTTON.
    EXPECT_EQ(commands(), (std::vector<std::pair<USHORT, USHORT>>(4, {DID_CANCEL, CMDSRC_OTHER})));
}

TEST_F(DialogBoxTest, InitDialogGetsTheCreateParameterAndTheProposedFocus) {
    int parameter = 0;
    HWND field = 0;
    // The step runs after WM_INITDLG and keeps the field's handle, because the window can no
    // longer be looked up once run() has returned.
    then([&] {
        field = WinWindowFromID(top_dialog(), IDC_FINDTEXT);
        EXPECT_EQ(pm::testing::focus(), field);
        return Events{key(VK_ESC)};
    });
    run(IDD_FIND, &parameter);
    const auto init = seen_by_dialog({WM_INITDLG});
    ASSERT_EQ(init.size(), 1u);
    // The first parameter names the control that is to get the focus, here the same field that the
    // step found focused.
    EXPECT_EQ(init[0].mp1, ULONGFROMMP(MPFROMHWND(field)));
    EXPECT_EQ(init[0].mp2, ULONGFROMMP(MPFROMP(&parameter)));
}

TEST_F(DialogBoxTest, AProcedureThatSetsTheFocusKeepsIt) {
    // Answering TRUE to WM_INITDLG says that the procedure has set the focus itself. With FALSE
    // the dialog would move it to the proposed control and undo the WinSetFocus.
    on_dialog([](HWND hwnd, ULONG msg, MPARAM, MPARAM) -> std::optional<MRESULT> {
        if (msg != WM_INITDLG) return std::nullopt;
        WinSetFocus(HWND_DESKTOP, WinWindowFromID(hwnd, IDC_CHANGETEXT));
        return MRFROMLONG(TRUE);
    });
    then([&] {
        EXPECT_EQ(focused_id(), IDC_CHANGETEXT);
        return Events{key(VK_ESC)};
    });
    run(IDD_REPLACE);
}

TEST_F(DialogBoxTest, TheAboutDialogFocusesItsOnlyButton) {
    then([&] {
        EXPECT_EQ(focused_id(), DID_OK);
        return Events{key(VK_ENTER)};
    });
    EXPECT_EQ(run(IDD_ABOUT), static_cast<ULONG>(DID_OK));
}

// Each step notes the focus before its key takes effect. The seventh Tab therefore moves on from
// 801 to 802 unrecorded, which is why the way back begins with 802.
TEST_F(DialogBoxTest, TabVisitsTheTabStopsInStoredOrder) {
    std::vector<USHORT> forward, back;
    for (int i = 0; i < 7; ++i)
        then([&] {
            forward.push_back(focused_id());
            return Events{key(VK_TAB)};
        });
    for (int i = 0; i < 7; ++i)
        then([&] {
            back.push_back(focused_id());
            return Events{key(VK_BACKTAB, KC_SHIFT)};
        });
    then({key(VK_ESC)});
    run(IDD_REPLACE);
    EXPECT_EQ(forward, (std::vector<USHORT>{801, 802, DID_OK, 803, 804, DID_CANCEL, 801}));
    EXPECT_EQ(back, (std::vector<USHORT>{802, 801, DID_CANCEL, 804, 803, DID_OK, 802}));
}

TEST_F(DialogBoxTest, TabSkipsDisabledButtons) {
    // The handler gives no answer, so WM_INITDLG still gets its default handling and the focus
    // starts in the first field.
    on_dialog([](HWND hwnd, ULONG msg, MPARAM, MPARAM) -> std::optional<MRESULT> {
        if (msg == WM_INITDLG) {
            WinEnableWindow(WinWindowFromID(hwnd, IDC_REPLACE), FALSE);
            WinEnableWindow(WinWindowFromID(hwnd, IDC_REPLACEALL), FALSE);
        }
        return std::nullopt;
    });
    std::vector<USHORT> order;
    for (int i = 0; i < 5; ++i)
        then([&] {
            order.push_back(focused_id());
            return Events{key(VK_TAB)};
        });
    then({key(VK_ESC)});
    run(IDD_REPLACE);
    // Compared with the full round above, 803 and 804 drop out and Tab goes from DID_OK straight
    // to DID_CANCEL.
    EXPECT_EQ(order, (std::vector<USHORT>{801, 802, DID_OK, DID_CANCEL, 801}));
}

TEST_F(DialogBoxTest, EnterPressesTheDefaultButtonFromAnEntryField) {
    char read[60] = {};
    // Starts at a value the query cannot give for this text, so a handler that never ran would
    // show.
    ULONG length = 99;
    // The text is read while WM_COMMAND is handled, when the entry field still exists. Returning
    // nothing lets the default handling dismiss the dialog with DID_OK.
    on_dialog([&](HWND hwnd, ULONG msg, MPARAM mp1, MPARAM) -> std::optional<MRESULT> {
        if (msg == WM_COMMAND && SHORT1FROMMP(mp1) == DID_OK)
            length = WinQueryDlgItemText(hwnd, IDC_FINDTEXT, 60, read);
        return std::nullopt;
    });
    then(text("Suchtext"));
    then({key(VK_ENTER)});
    EXPECT_EQ(run(IDD_FIND), static_cast<ULONG>(DID_OK));
    EXPECT_EQ(commands(), (std::vector<std::pair<USHORT, USHORT>>{{DID_OK, CMDSRC_PUSHBUTTON}}));
    // The length leaves out the terminating NUL: "Suchtext" has 8 characters.
    EXPECT_EQ(length, 8u);
    EXPECT_STREQ(read, "Suchtext");
}

// Enter in an entry field presses the default button; Enter and Space on a push button press
// that button. Each dialog with the focus put on each of its controls.
TEST_F(DialogBoxTest, EnterPressesTheFocusedButtonElseTheDefaultOneAndSpaceTheFocusedOne) {
    struct Case {
        ULONG dialog;
        USHORT focus;
        ULONG enter;  // what Enter gives; Space gives the same on a button
    };
    // The expected value is the id of the pressed button, since the default handling of WM_COMMAND
    // dismisses the dialog with the command's id.
    const Case cases[] = {
        {IDD_ABOUT, DID_OK, DID_OK},
        {IDD_FIND, IDC_FINDTEXT, DID_OK},
        {IDD_FIND, DID_OK, DID_OK},
        {IDD_FIND, DID_CANCEL, DID_CANCEL},
        {IDD_REPLACE, IDC_SEARCHTEXT, DID_OK},
        {IDD_REPLACE, IDC_CHANGETEXT, DID_OK},
        {IDD_REPLACE, DID_OK, DID_OK},
        {IDD_REPLACE, IDC_REPLACE, IDC_REPLACE},
        {IDD_REPLACE, IDC_REPLACEALL, IDC_REPLACEALL},
        {IDD_REPLACE, DID_CANCEL, DID_CANCEL},
        {IDD_GOTOLINE, IDC_LINENUMBER, DID_OK},
        {IDD_GOTOLINE, DID_OK, DID_OK},
        {IDD_GOTOLINE, DID_CANCEL, DID_CANCEL},
    };
    for (const Case& c : cases) {
        const bool button = c.focus < 100;
        for (const USHORT vk : {VK_ENTER, VK_NEWLINE, VK_SPACE}) {
            if (vk == VK_SPACE && !button) continue;
            SCOPED_TRACE(testing::Message()
                         << "dialog " << c.dialog << ", focus on " << c.focus << ", key " << vk);
            // The focus is moved from inside the step because the dialog's controls exist only
            // while run() is under way.
            then([&, vk] {
                WinSetFocus(HWND_DESKTOP, WinWindowFromID(top_dialog(), c.focus));
                return Events{key(vk)};
            });
            EXPECT_EQ(run(c.dialog), c.enter);
            // A step left over would be played in the next case's dialog and spoil its result.
            EXPECT_EQ(steps_left(), 0u);
        }
    }
}

// The button Enter presses is drawn as the default one: the focused push button, else the
// dialog's default button.
TEST_F(DialogBoxTest, TheDefaultEmphasisFollowsTheFocusAmongTheButtons) {
    // Looks at the two ends of the button's first row: for a button at column 10 that is 8 cells
    // wide, these are columns 10 and 17.
    const auto bracketed = [&](USHORT id) {
        const pm::CellRect cells = pm::screen_cells(WinWindowFromID(top_dialog(), id));
        return screen().cell(cells.col, cells.row).ch == '[' &&
               screen().cell(cells.col + cells.cols - 1, cells.row).ch == ']';
    };
    std::vector<std::pair<bool, bool>> shown;  // "Suchen", "Abbruch" bracketed, at each focus
    // The events are captured by copy, because the step runs long after this call and its
    // parameter are gone.
    const auto note = [&](Events next) {
        then([&, next] {
            shown.emplace_back(bracketed(DID_OK), bracketed(DID_CANCEL));
            return next;
        });
    };
    note({key(VK_TAB)});  // the field, then to "Suchen"
    note({key(VK_TAB)});  // to "Abbruch"
    note({key(VK_TAB)});  // back to the field
    note({key(VK_ESC)});
    run(IDD_FIND);
    // The field and "Suchen" give the same picture, as "Suchen" is the default button anyway; only
    // the focus on "Abbruch" moves the brackets.
    EXPECT_EQ(shown, (std::vector<std::pair<bool, bool>>{
                         {true, false}, {true, false}, {false, true}, {true, false}}));
}

TEST_F(DialogBoxTest, ArrowKeysMoveBetweenTheButtons) {
    std::vector<USHORT> order;
    then({key(VK_TAB)});  // to "Suchen"
    // The key is captured by value, since the loop has ended by the time the steps run.
    for (USHORT vk : {VK_RIGHT, VK_RIGHT, VK_LEFT, VK_DOWN})
        then([&, vk] {
            order.push_back(focused_id());
            return Events{key(vk)};
        });
    then([&] {
        order.push_back(focused_id());
        return Events{key(VK_ESC)};
    });
    run(IDD_FIND);
    // With two buttons each arrow changes to the other one, and the movement wraps: the second
    // Right leads from DID_CANCEL back to DID_OK, and Left from there to DID_CANCEL.
    EXPECT_EQ(order, (std::vector<USHORT>{DID_OK, DID_CANCEL, DID_OK, DID_CANCEL, DID_OK}));
}

TEST_F(DialogBoxTest, AClickOnAButtonPressesIt) {
    // The button's place is worked out inside the step, as the dialog has no position before it is
    // open.
    then([&] {
        const auto at = cell_of(top_dialog(), DID_CANCEL);
        return test_support::click_events(at.col, at.row);
    });
    EXPECT_EQ(run(IDD_GOTOLINE), static_cast<ULONG>(DID_CANCEL));
    EXPECT_EQ(commands(), (std::vector<std::pair<USHORT, USHORT>>{{DID_CANCEL, CMDSRC_PUSHBUTTON}}));
}

TEST_F(DialogBoxTest, ADisabledButtonIgnoresTheMouse) {
    on_dialog([](HWND hwnd, ULONG msg, MPARAM, MPARAM) -> std::optional<MRESULT> {
        if (msg == WM_INITDLG) WinEnableWindow(WinWindowFromID(hwnd, IDC_REPLACE), FALSE);
        return std::nullopt;
    });
    then([&] {
        const auto at = cell_of(top_dialog(), IDC_REPLACE);
        return test_support::click_events(at.col, at.row);
    });
    then({key(VK_ESC)});
    // Had the click pressed the button, the dialog would have ended with IDC_REPLACE and the Esc
    // would never have been played.
    EXPECT_EQ(run(IDD_REPLACE), static_cast<ULONG>(DID_CANCEL));
}

TEST_F(DialogBoxTest, TheTextLimitHoldsWhatIsTyped) {
    on_dialog([](HWND hwnd, ULONG msg, MPARAM, MPARAM) -> std::optional<MRESULT> {
        if (msg == WM_INITDLG)
            WinSendDlgItemMsg(hwnd, IDC_FINDTEXT, EM_SETTEXTLIMIT, MPFROMSHORT(50), MPVOID);
        return std::nullopt;
    });
    std::string field;
    // Ten characters more than the limit are typed; the field keeps the first 50 and drops the
    // rest.
    then(text(std::string(60, 'q')));
    then([&] {
        field = pm::testing::window_text(pm::testing::focus());
        return Events{key(VK_ESC)};
    });
    run(IDD_FIND);
    EXPECT_EQ(field, std::string(50, 'q'));
}

TEST_F(DialogBoxTest, WithoutALimitAFieldTakes32AndAFieldThatDoesNotScrollItsWidth) {
    std::string find_field, line_field;
    // Forty characters exceed both bounds, the 32 of the scrolling field and the width of the
    // other one.
    then(text(std::string(40, '7')));
    then([&] {
        find_field = pm::testing::window_text(pm::testing::focus());
        return Events{key(VK_ESC)};
    });
    run(IDD_FIND);
    then(text("1234567890123456789012345678901234567890"));
    then([&] {
        const HWND field = pm::testing::focus();
        line_field = pm::testing::window_text(field);
        const pm::CellRect cells = pm::screen_cells(field);
        // One margin cell on either side holds no text, so a field 12 cells wide would take 10
        // characters.
        EXPECT_EQ(static_cast<int>(line_field.size()), cells.cols - 2);  // within the margins
        // Nothing scrolled out of view; the cursor stands in the right margin.
        EXPECT_EQ(screen().line(cells.row).substr(static_cast<std::size_t>(cells.col + 1), line_field.size()),
                  line_field);
        EXPECT_EQ(screen().cursor().col, cells.col + cells.cols - 1);
        EXPECT_EQ(screen().cursor().row, cells.row);
        return Events{key(VK_ESC)};
    });
    run(IDD_GOTOLINE);
    EXPECT_EQ(find_field, std::string(32, '7'));
    // Shows that the width stopped the typing here and not the general bound of 32.
    EXPECT_LT(line_field.size(), 32u);
}

TEST_F(DialogBoxTest, QueryItemTextCopiesAtMostTheBufferIncludingTheNul) {
    struct Case {
        LONG max;
        ULONG length;
        const char* text;
    };
    // The size counts the NUL: 11 bytes just hold the ten digits, 10 bytes hold nine of them, and
    // a single byte holds the NUL alone.
    const Case cases[] = {{60, 10, "0123456789"}, {11, 10, "0123456789"}, {10, 9, "012345678"}, {1, 0, ""}};
    on_dialog([&](HWND hwnd, ULONG msg, MPARAM, MPARAM) -> std::optional<MRESULT> {
        if (msg != WM_INITDLG) return std::nullopt;
        WinSetDlgItemText(hwnd, IDC_LINENUMBER, "0123456789");
        for (const Case& c : cases) {
            SCOPED_TRACE(c.max);
            char buffer[64];
            // The filler makes a write beyond the given size visible. The largest size is 60, so
            // the byte checked after it still lies within the 64.
            std::memset(buffer, '#', sizeof buffer);
            EXPECT_EQ(WinQueryDlgItemText(hwnd, IDC_LINENUMBER, c.max, buffer), c.length);
            EXPECT_STREQ(buffer, c.text);
            EXPECT_EQ(buffer[c.max], '#');  // nothing written past the buffer
        }
        // With a size of 0 there is no room even for the NUL, so the byte must stay as it was.
        char untouched = '#';
        EXPECT_EQ(WinQueryDlgItemText(hwnd, IDC_LINENUMBER, 0, &untouched), 0u);
        EXPECT_EQ(untouched, '#');
        // Dismissed during WM_INITDLG, the dialog ends without waiting for input, so this test
        // needs no steps.
        WinDismissDlg(hwnd, DID_OK);
        return MRFROMLONG(FALSE);
    });
    EXPECT_EQ(run(IDD_GOTOLINE), static_cast<ULONG>(DID_OK));
}

TEST_F(DialogBoxTest, TheOwnerIsDisabledMeanwhileAndHasTheFocusAfterwards) {
    then([&] {
        EXPECT_FALSE(WinIsWindowEnabled(owner_frame_));
        const pm::CellRect cells = pm::screen_cells(owner_);
        // The click goes to the owner's bottom row, one column in. The dialog begins 8 columns
        // further right and 4 rows higher, so it does not cover that cell.
        return test_support::click_events(cells.col + 1, cells.row + cells.rows - 1);
    });
    then({key(VK_ESC)});
    run(IDD_FIND);
    // The Esc typed into the dialog must not show up at the owner either, hence WM_CHAR in the
    // list.
    EXPECT_TRUE(seen_by_owner({WM_BUTTON1DOWN, WM_BUTTON1UP, WM_CHAR}).empty());
    EXPECT_TRUE(WinIsWindowEnabled(owner_frame_));
    EXPECT_EQ(pm::testing::focus(), owner_);
    // Only the owner's frame is left, so the dialog's window is really destroyed and not just
    // hidden.
    EXPECT_EQ(pm::testing::top_level_windows(), std::vector<HWND>{owner_frame_});
}

TEST_F(DialogBoxTest, TheDialogStandsAtItsTemplatePlaceOverTheOwner) {
    // 30 x 30 units from the owner's lower-left corner: 60 pixels, 7.5 columns and 3.75 rows.
    then([&] {
        const pm::CellRect dialog = pm::screen_cells(top_dialog()), owner = pm::screen_cells(owner_);
        // The fractions go to the nearest cell: 7.5 columns become 8 and 3.75 rows become 4.
        EXPECT_EQ(dialog.col - owner.col, 8);
        // Rows count downwards from the top of the screen, so the lower edges are compared as row
        // plus height.
        EXPECT_EQ((owner.row + owner.rows) - (dialog.row + dialog.rows), 4);
        return Events{key(VK_ESC)};
    });
    run(IDD_FIND);
}

TEST_F(DialogBoxTest, TheDialogIsMovedByDraggingItsTitle) {
    pm::CellRect before, after;
    then([&] {
        before = pm::screen_cells(top_dialog());
        // Only the distance counts, not where the title is gripped: from column 20 to 15 and three
        // rows up gives a shift of -5 and -3.
        return test_support::drag_events(before.col + 20, before.row, before.col + 15, before.row - 3);
    });
    then([&] {
        after = pm::screen_cells(top_dialog());
        return Events{key(VK_ESC)};
    });
    run(IDD_FIND);
    EXPECT_EQ(after.col, before.col - 5);
    EXPECT_EQ(after.row, before.row - 3);
}

TEST_F(DialogBoxTest, ClosingFromTheSystemMenuCancels) {
    then({ch(' ', KC_ALT)});  // the system menu opens
    then([&] {
        // The literal is split because the "e" after \xE1 is a hexadecimal digit and would be read
        // as part of the escape.
        EXPECT_TRUE(
            screen().contains("Schlie\xE1"
                              "en"))
            << screen().dump();
        return Events{ch('s')};
    });
    EXPECT_EQ(run(IDD_GOTOLINE), static_cast<ULONG>(DID_CANCEL));
}

// A dialog cannot be minimised, maximised or sized: its system menu offers only Verschieben and
// Schließen, and neither the menu, the keys of the system commands nor the title bar does more.
TEST_F(DialogBoxTest, TheSystemMenuOfADialogOnlyMovesAndCloses) {
    HWND dialog = 0;
    pm::CellRect before;
    std::vector<USHORT> enabled;
    then([&] {
        dialog = top_dialog();
        before = pm::screen_cells(dialog);
        return Events{ch(' ', KC_ALT)};
    });
    then([&] {
        const HWND menu = WinWindowFromID(dialog, FID_SYSMENU);
        // The query returns the item's attributes masked with MIA_DISABLED, so zero means that the
        // item can be chosen. TRUE extends the search to submenus, where the items of a system
        // menu sit.
        for (USHORT id : {SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, SC_CLOSE})
            if (!SHORT1FROMMR(
                    WinSendMsg(menu, MM_QUERYITEMATTR, MPFROM2SHORT(id, TRUE), MPFROMSHORT(MIA_DISABLED))))
                enabled.push_back(id);
        // The mnemonics of the disabled items choose nothing; Esc leaves the menu.
        return Events{ch('n'), ch('x'), ch('w'), key(VK_ESC), key(VK_ESC)};
    });
    then([&] {
        const pm::CellRect title = pm::screen_cells(WinWindowFromID(dialog, FID_TITLEBAR));
        Events events{key(VK_F9, KC_ALT), key(VK_F10, KC_ALT), key(VK_F8, KC_ALT), key(VK_F5, KC_ALT)};
        // Two clicks on the same title cell make a double click, which maximises an ordinary
        // frame.
        for (int i = 0; i < 2; ++i)
            for (const auto& e : test_support::click_events(title.col + 2, title.row)) events.push_back(e);
        return events;
    });
    then([&] {
        EXPECT_EQ(pm::frame_state(dialog), pm::FrameState::Normal);
        const pm::CellRect after = pm::screen_cells(dialog);
        EXPECT_EQ(std::tie(after.col, after.row, after.cols, after.rows),
                  std::tie(before.col, before.row, before.cols, before.rows));
        // The focus is back in the field, so the menu has closed and took neither the focus nor
        // the dialog with it.
        EXPECT_EQ(WinQueryWindowUShort(pm::testing::focus(), QWS_ID), IDC_LINENUMBER);
        return Events{key(VK_ENTER)};  // the field's Enter: Alt+F8 started no sizing
    });
    EXPECT_EQ(run(IDD_GOTOLINE), static_cast<ULONG>(DID_OK));
    EXPECT_EQ(enabled, (std::vector<USHORT>{SC_MOVE, SC_CLOSE}));
}

TEST_F(DialogBoxTest, AQuitInsideCancelsTheDialogAndReachesTheLoopOutside) {
    // The step returns no events; the posted message alone has to wake the dialog's loop.
    then([&] {
        WinPostMsg(0, WM_QUIT, MPVOID, MPVOID);
        return Events{};
    });
    EXPECT_EQ(run(IDD_FIND), static_cast<ULONG>(DID_CANCEL));
    QMSG msg;
    // WinGetMsg returns FALSE for WM_QUIT. If the dialog swallowed the message, the program's main
    // loop would go on running after a quit.
    EXPECT_FALSE(WinGetMsg(hab_, &msg, 0, 0, 0));
}

TEST_F(DialogBoxTest, ALostTerminalEndsTheDialogAndTheNextOneAtOnce) {
    then({pm::display::HangupEvent{}});
    EXPECT_EQ(run(IDD_FIND), static_cast<ULONG>(DID_ERROR));
    const auto waits = terminal_->input_waits();
    EXPECT_EQ(run(IDD_REPLACE), static_cast<ULONG>(DID_ERROR));
    // An unchanged count shows that the second dialog did not ask the lost terminal for input.
    EXPECT_EQ(terminal_->input_waits(), waits);
    // The one WM_INITDLG belongs to the first dialog; the second ended before its procedure was
    // initialised.
    EXPECT_TRUE(seen_by_dialog({WM_INITDLG}).size() == 1u);
}

TEST_F(DialogBoxTest, AnUnknownTemplateGivesAnError) {
    EXPECT_EQ(run(999), static_cast<ULONG>(DID_ERROR));
    EXPECT_TRUE(seen_by_dialog({WM_INITDLG}).empty());
}

TEST_F(DialogBoxTest, TheProductInformationShowsTheProgramIcon) {
    then([&] {
        const HWND icon = WinWindowFromID(top_dialog(), IDC_ABOUTICON);
        const pm::CellRect cells = pm::screen_cells(icon);
        EXPECT_EQ(cells.cols, 5);
        EXPECT_EQ(cells.rows, 2);
        int drawn = 0;
        // Counts the cells that differ from a blank in the dialog's colours, either by character
        // or by attribute.
        for (int row = cells.row; row < cells.row + cells.rows; ++row)
            for (int col = cells.col; col < cells.col + cells.cols; ++col)
                drawn +=
                    screen().cell(col, row).attr != pm::theme::kDialog || screen().cell(col, row).ch != ' ';
        EXPECT_GT(drawn, 0) << screen().dump();
        return Events{key(VK_ENTER)};
    });
    EXPECT_EQ(run(IDD_ABOUT), static_cast<ULONG>(DID_OK));
}

TEST_F(DialogBoxTest, ALabelsMnemonicLeadsToItsFieldAndAButtonsPressesIt) {
    // The label stands directly before its field in the list. It cannot take the focus itself, so
    // its mnemonic passes on to the control that follows.
    const auto build = [&] {
        return make_dialog(30, 4,
                           {{WC_STATIC, "~Name:", WS_VISIBLE | SS_TEXT, {1, 0, 6, 1}, 0xFFFF},
                            {WC_ENTRYFIELD, "", WS_VISIBLE | WS_TABSTOP | ES_MARGIN, {8, 0, 10, 1}, 5},
                            {WC_BUTTON, "~Los", WS_VISIBLE | WS_TABSTOP, {1, 2, 8, 1}, 6},
                            {WC_BUTTON, "Ende", WS_VISIBLE | WS_TABSTOP | BS_DEFAULT, {12, 2, 8, 1}, 7}});
    };
    USHORT focused = 0;
    then({ch('n')});  // from the button "Ende": the label's mnemonic leads on to the field
    // In the entry field a plain "l" would be typed as text, so the mnemonic needs Alt; the button
    // before took the bare "n".
    then([&] {
        focused = focused_id();
        return Events{ch('l', KC_ALT)};
    });
    // The focus starts on button 7 and the dialog ends with 6, the id of "Los".
    EXPECT_EQ(run_dialog(build(), 7), 6u);
    EXPECT_EQ(focused, 5);
}

}  // namespace
}  // namespace dialog_test
