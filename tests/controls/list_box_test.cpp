// The list box in a dialog: its messages, keys, mouse, wheel and scroll bar, and its notifications.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "pm/core/testing.h"
#include "pm/core/theme.h"
#include "pm/core/window.h"
#include "tests/support/dialog_fixture.h"

namespace dialog_test {
namespace {

// Checks a list box of four rows, mostly in a running dialog fed with queued steps, and in two
// tests by messages alone. `make` fills the list and keeps its handle in `list_`, through which
// the helpers ask for selection, top item and screen cells. Since the list has to exist for these
// questions, tests ask them inside steps, store the answers and compare them after `run_dialog`
// returns. Tests that never run the dialog destroy it themselves.
constexpr USHORT kList = 20;
constexpr int kRows = 4;

class ListBoxTest : public DialogTest {
protected:
    HWND make(int items) {
        const HWND dialog =
            make_dialog(30, 6, {{WC_LISTBOX, "", WS_VISIBLE | WS_TABSTOP, {2, 1, 20, kRows}, kList}});
        list_ = WinWindowFromID(dialog, kList);
        for (int i = 0; i < items; ++i) {
            // All items begin with "E", which the case with initials relies on to step from one
            // match to the next.
            const std::string item = "Eintrag " + std::to_string(i);
            WinSendMsg(list_, LM_INSERTITEM, MPFROMSHORT(static_cast<USHORT>(LIT_END)),
                       MPFROMP(item.c_str()));
        }
        return dialog;
    }
    SHORT selection() const {
        // The answer is an unsigned 16-bit value; the cast to SHORT turns 0xFFFF into -1, so that
        // it compares equal to LIT_NONE.
        return static_cast<SHORT>(SHORT1FROMMR(
            WinSendMsg(list_, LM_QUERYSELECTION, MPFROMSHORT(static_cast<USHORT>(LIT_FIRST)), MPVOID)));
    }
    SHORT top() const {
        // The cast matters here too: an empty list answers LIT_NONE.
        return static_cast<SHORT>(SHORT1FROMMR(WinSendMsg(list_, LM_QUERYTOPINDEX, MPVOID, MPVOID)));
    }
    pm::CellRect cells() const { return pm::screen_cells(list_); }
    std::vector<USHORT> notifications() const {
        std::vector<USHORT> codes;
        // Same packing as for other controls, control id low and code high; codes stay in the
        // order in which the dialog saw them.
        for (const Seen& s : seen_by_dialog({WM_CONTROL}))
            if ((s.mp1 & 0xFFFF) == kList) codes.push_back(static_cast<USHORT>(s.mp1 >> 16));
        return codes;
    }
    // Set by `make`, or by the test itself when it builds its own dialog; the helpers above need
    // it set first.
    HWND list_ = 0;
};

TEST_F(ListBoxTest, KeysMoveTheSelection) {
    struct Case {
        const char* what;
        Events keys;
        SHORT selected;
        SHORT top;
    };
    // With ten items in four rows the top item is at most 10 - 4 = 6, which End reaches. A page is
    // three items, so one row stays in view: from 0 to 3 to 6, where top 3 shows items 3 to 6. Up
    // from 9 to 8 does not scroll, as 8 is already visible. With nothing selected the cursor is on
    // item 0, so Down selects 1, while the first initial finds 0 and the second 1.
    const Case cases[] = {
        {"down from the cursor on the first selects the second", {key(VK_DOWN)}, 1, 0},
        {"space selects the cursor item", {key(VK_SPACE)}, 0, 0},
        {"down three times", {key(VK_DOWN), key(VK_DOWN), key(VK_DOWN)}, 3, 0},
        {"past the last row scrolls", {key(VK_DOWN), key(VK_DOWN), key(VK_DOWN), key(VK_DOWN)}, 4, 1},
        {"end", {key(VK_END)}, 9, 6},
        {"end then up", {key(VK_END), key(VK_UP)}, 8, 6},
        {"home after end", {key(VK_END), key(VK_HOME)}, 0, 0},
        {"page down", {key(VK_HOME), key(VK_PAGEDOWN)}, 3, 0},
        {"page down twice", {key(VK_HOME), key(VK_PAGEDOWN), key(VK_PAGEDOWN)}, 6, 3},
        {"page up stops at the first",
         {key(VK_END), key(VK_PAGEUP), key(VK_PAGEUP), key(VK_PAGEUP), key(VK_PAGEUP)},
         0,
         0},
        {"an initial", {ch('E'), ch('e')}, 1, 0},
        {"up from the cursor on the first selects the first", {key(VK_UP)}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const HWND dialog = make(10);
        // -2 is neither an index nor LIT_NONE, so a step that never ran cannot pass for a result.
        SHORT selected = -2, top_index = -2;
        then(c.keys);
        then([&] {
            selected = selection();
            top_index = top();
            return Events{key(VK_ESC)};
        });
        run_dialog(dialog, kList);
        EXPECT_EQ(selected, c.selected);
        EXPECT_EQ(top_index, c.top);
    }
}

TEST_F(ListBoxTest, SelectionChangesAndEnterAreNotified) {
    const HWND dialog = make(3);
    // Home selects item 0 and the next two Downs items 1 and 2, which makes the three LN_SELECT
    // expected below.
    then({key(VK_HOME), key(VK_DOWN), key(VK_DOWN), key(VK_DOWN), key(VK_ENTER)});
    then({key(VK_ESC)});
    run_dialog(dialog, kList);
    // The last Down finds nothing more below: no notification; Enter stays in the list.
    EXPECT_EQ(notifications(),
              (std::vector<USHORT>{LN_SETFOCUS, LN_SELECT, LN_SELECT, LN_SELECT, LN_ENTER, LN_KILLFOCUS}));
    EXPECT_TRUE(seen_by_dialog({WM_COMMAND}).size() == 1u);  // only the Esc at the end
}

TEST_F(ListBoxTest, AClickSelectsAndADoubleClickEnters) {
    const HWND dialog = make(5);
    SHORT after_click = -2;
    // Row offset 2 is the third row and, with the list unscrolled, item 2.
    then([&] { return test_support::click_events(cells().col + 2, cells().row + 2); });
    then([&] {
        after_click = selection();
        return test_support::click_events(cells().col + 2, cells().row + 1);
    });
    // The same cell as the click before, so the two make a double click. The first click was on
    // another row and does not count towards it.
    then([&] { return test_support::click_events(cells().col + 2, cells().row + 1); });
    then({key(VK_ESC)});
    run_dialog(dialog, kList);
    EXPECT_EQ(after_click, 2);
    const auto codes = notifications();
    EXPECT_EQ(std::count(codes.begin(), codes.end(), LN_ENTER), 1);
}

TEST_F(ListBoxTest, TheWheelAndTheScrollBarScroll) {
    const HWND dialog = make(20);
    std::vector<SHORT> tops;
    // Each step notes the top item before it acts, so an entry in `tops` shows the effect of the
    // step before.
    then([&] {
        tops.push_back(top());
        return test_support::wheel_events(cells().col + 1, cells().row + 1, -1);  // three lines down
    });
    then([&] {
        tops.push_back(top());
        // The scroll bar takes the last column of the list, inside its own width.
        const int bar = cells().col + cells().cols - 1;
        return test_support::click_events(bar, cells().row + kRows - 1);  // the down arrow
    });
    then([&] {
        tops.push_back(top());
        const int bar = cells().col + cells().cols - 1;
        return test_support::click_events(bar, cells().row);  // the up arrow
    });
    then([&] {
        tops.push_back(top());
        // Five notches up at three lines each would be 15 lines; from top 3 the list stops at 0.
        return test_support::wheel_events(cells().col + 1, cells().row + 1, 5);
    });
    then([&] {
        tops.push_back(top());
        return Events{key(VK_ESC)};
    });
    run_dialog(dialog, kList);
    EXPECT_EQ(tops, (std::vector<SHORT>{0, 3, 4, 3, 0}));
}

TEST_F(ListBoxTest, TheScrollBarThumbDragsAndTheTrackPages) {
    const HWND dialog = make(20);  // 16 items hidden; the track has 2 cells, the thumb 1
    std::vector<SHORT> tops;
    // A lambda, so that the column is worked out when a step runs.
    const auto bar = [&] { return cells().col + cells().cols - 1; };
    // The thumb has one free cell to move into, so this single cell spans the whole range from 0
    // to 16.
    then([&] { return test_support::drag_events(bar(), cells().row + 1, bar(), cells().row + 2); });
    then([&] {
        tops.push_back(top());
        // The pointer ends left of the list and above it, yet the drag still counts and goes back
        // to the start.
        return test_support::drag_events(bar(), cells().row + 2, bar() - 5, cells().row - 3);
    });
    then([&] {
        tops.push_back(top());
        // One page is three lines here as well, the four rows less one, so the top goes from 0 to
        // 3.
        return test_support::click_events(bar(), cells().row + 2);  // the track below the thumb
    });
    then([&] {
        tops.push_back(top());
        return Events{key(VK_ESC)};
    });
    run_dialog(dialog, kList);
    EXPECT_EQ(tops, (std::vector<SHORT>{16, 0, 3}));
}

TEST_F(ListBoxTest, ItemsAreDrawnWithTheSelectionAndAScrollBarWhenTheyDoNotFit) {
    const HWND dialog = make(6);
    WinSendMsg(list_, LM_SELECTITEM, MPFROMSHORT(1), MPFROMLONG(TRUE));
    then([&] {
        const pm::CellRect c = cells();
        // The first column is kept free for the cursor mark, so item text starts one cell in. Item
        // 1 has the cursor, hence the blank in this row.
        EXPECT_EQ(screen().line(c.row).substr(c.col, 10), " Eintrag 0");
        EXPECT_EQ(screen().cell(c.col + 1, c.row + 1).attr, pm::theme::kListSelected);
        // The bar's two ends are its arrows, in the first and the last row of the list.
        EXPECT_EQ(screen().cell(c.col + c.cols - 1, c.row).ch, 0x1E);
        EXPECT_EQ(screen().cell(c.col + c.cols - 1, c.row + kRows - 1).ch, 0x1F);
        return Events{key(VK_ESC)};
    });
    run_dialog(dialog, kList);
}

// The focused list marks its cursor item (the selected one, else the first) and holds the
// terminal cursor there; a list without the focus shows neither.
TEST_F(ListBoxTest, FocusedListShowsItsCursorItem) {
    constexpr USHORT kOther = 21;
    constexpr std::uint8_t kMark = 0x10;
    struct Case {
        const char* what;
        SHORT selected;  // LIT_NONE: nothing selected
        bool focused;
        int cursor_row;  // -1: no cursor in the list
    };
    const Case cases[] = {
        {"nothing selected: the first item", LIT_NONE, true, 0},
        {"the selected item", 2, true, 2},
        {"without the focus", 2, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The entry field is there to take the focus away from the list in the last case.
        const HWND dialog =
            make_dialog(30, 8,
                        {{WC_LISTBOX, "", WS_VISIBLE | WS_TABSTOP, {2, 1, 20, kRows}, kList},
                         {WC_ENTRYFIELD, "", WS_VISIBLE | WS_TABSTOP, {2, 6, 20, 1}, kOther}});
        list_ = WinWindowFromID(dialog, kList);
        for (const char* item : {"eins", "zwei", "drei"})
            WinSendMsg(list_, LM_INSERTITEM, MPFROMSHORT(static_cast<USHORT>(LIT_END)), MPFROMP(item));
        if (c.selected != LIT_NONE)
            WinSendMsg(list_, LM_SELECTITEM, MPFROMSHORT(c.selected), MPFROMLONG(TRUE));
        std::vector<int> marked;
        pm::display::CursorState cursor;
        pm::CellRect list;
        then([&] {
            list = cells();
            // All rows are searched, so a second mark left on another item would be found too.
            for (int row = 0; row < kRows; ++row)
                if (screen().cell(list.col, list.row + row).ch == kMark) marked.push_back(row);
            cursor = screen().cursor();
            return Events{key(VK_ESC)};
        });
        // The second argument picks the control that has the focus while the steps run.
        run_dialog(dialog, c.focused ? kList : kOther);
        if (c.cursor_row < 0) {
            EXPECT_TRUE(marked.empty());
            // Both controls start in column 2, so this works only because the field has no
            // ES_MARGIN. With a margin its cursor would stand in this very column.
            EXPECT_NE(cursor.col, list.col + 1);
        } else {
            EXPECT_EQ(marked, std::vector<int>{c.cursor_row});
            EXPECT_TRUE(cursor.placed && !cursor.visible);  // there, but no caret
            EXPECT_EQ(cursor.col, list.col + 1);
            EXPECT_EQ(cursor.row, list.row + c.cursor_row);
        }
    }
}

TEST_F(ListBoxTest, MessagesInsertQueryAndDelete) {
    const HWND dialog = make(0);
    // Answers the index at which the item landed, which for sorted insertion is the only way to
    // see the place chosen.
    const auto insert = [&](SHORT at, const char* text) {
        return static_cast<SHORT>(SHORT1FROMMR(
            WinSendMsg(list_, LM_INSERTITEM, MPFROMSHORT(static_cast<USHORT>(at)), MPFROMP(text))));
    };
    EXPECT_EQ(insert(LIT_END, "b.txt"), 0);
    EXPECT_EQ(insert(LIT_SORTASCENDING, "A.txt"), 0);
    EXPECT_EQ(insert(LIT_SORTASCENDING, "c.txt"), 2);
    // The list is now "A.txt", "mitte", "b.txt", "c.txt"; the indexes below refer to this order.
    EXPECT_EQ(insert(1, "mitte"), 1);
    EXPECT_EQ(LONGFROMMR(WinSendMsg(list_, LM_QUERYITEMCOUNT, MPVOID, MPVOID)), 4);

    char buffer[8];
    // The filler shows how far the query writes into the buffer.
    std::memset(buffer, '#', sizeof buffer);
    // Item 1 with room for four bytes: three letters and the closing zero, so `buffer[4]` keeps
    // its filler. The answer counts the letters without the zero.
    EXPECT_EQ(LONGFROMMR(WinSendMsg(list_, LM_QUERYITEMTEXT, MPFROM2SHORT(1, 4), MPFROMP(buffer))), 3);
    EXPECT_STREQ(buffer, "mit");
    EXPECT_EQ(buffer[4], '#');
    EXPECT_EQ(LONGFROMMR(WinSendMsg(list_, LM_QUERYITEMTEXTLENGTH, MPFROMSHORT(1), MPVOID)), 5);

    EXPECT_EQ(selection(), LIT_NONE);
    WinSendMsg(list_, LM_SELECTITEM, MPFROMSHORT(2), MPFROMLONG(TRUE));
    EXPECT_EQ(selection(), 2);
    // Asked to go on from item 2, the query finds no further selection.
    EXPECT_EQ(static_cast<SHORT>(SHORT1FROMMR(WinSendMsg(list_, LM_QUERYSELECTION, MPFROMSHORT(2), MPVOID))),
              LIT_NONE);
    // Deleting answers the number of items left.
    EXPECT_EQ(LONGFROMMR(WinSendMsg(list_, LM_DELETEITEM, MPFROMSHORT(0), MPVOID)), 3);
    EXPECT_EQ(selection(), 1);  // the selected item moved up
    WinSendMsg(list_, LM_SELECTITEM, MPFROMSHORT(static_cast<USHORT>(LIT_NONE)), MPFROMLONG(FALSE));
    EXPECT_EQ(selection(), LIT_NONE);
    WinSendMsg(list_, LM_DELETEALL, MPVOID, MPVOID);
    EXPECT_EQ(LONGFROMMR(WinSendMsg(list_, LM_QUERYITEMCOUNT, MPVOID, MPVOID)), 0);
    EXPECT_EQ(top(), LIT_NONE);
    // Inserting four items adds no notification, and without a running dialog there are no focus
    // codes either.
    EXPECT_EQ(notifications(), (std::vector<USHORT>{LN_SELECT, LN_SELECT}));
    WinDestroyWindow(dialog);
}

TEST_F(ListBoxTest, SetTopIndexKeepsTheListFilled) {
    const HWND dialog = make(10);
    WinSendMsg(list_, LM_SETTOPINDEX, MPFROMSHORT(3), MPVOID);
    EXPECT_EQ(top(), 3);
    // Top 9 would show one item and three empty rows, so the list settles on 10 - 4 = 6.
    WinSendMsg(list_, LM_SETTOPINDEX, MPFROMSHORT(9), MPVOID);
    EXPECT_EQ(top(), 6);
    WinDestroyWindow(dialog);
}

}  // namespace
}  // namespace dialog_test
