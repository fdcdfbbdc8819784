// WinDefWindowProc: closing, keys and help to the owner, painting the background.
#include <gtest/gtest.h>

#include "pm/core/state.h"
#include "pm/core/theme.h"
#include "tests/core/core_fixture.h"

using namespace core_test;

namespace {

// Pins down what the default window procedure does with messages a window leaves to it. Most tests
// call WinDefWindowProc directly, so the log holds just what it passes on to other windows. The
// background test instead goes through the queue and looks at the terminal's cells.
class DefaultProcedure : public CoreTest {};

struct OwnerCase {
    const char* name;
    ULONG msg;
    friend void PrintTo(const OwnerCase& c, std::ostream* os) { *os << c.name; }
};

class PassedToOwner : public CoreTest, public ::testing::WithParamInterface<OwnerCase> {};

TEST_P(PassedToOwner, WithTheOwnersAnswer) {
    const ULONG msg = GetParam().msg;
    HWND owner = make(HWND_DESKTOP, 0, 0, 8, 16, 0);
    HWND w = make(HWND_DESKTOP, 0, 0, 8, 16, 0, 0, owner);
    HWND orphan = make(HWND_DESKTOP, 0, 0, 8, 16, 0);
    // The owner answers TRUE itself, so a TRUE from the call on w shows that the owner's answer
    // was handed back.
    on(owner, [msg](HWND h, ULONG m, MPARAM mp1, MPARAM mp2) -> MRESULT {
        return m == msg ? MRFROMLONG(TRUE) : WinDefWindowProc(h, m, mp1, mp2);
    });
    EXPECT_EQ(LONGFROMMR(WinDefWindowProc(w, msg, MPFROMLONG(1), MPFROMLONG(2))), TRUE);
    // One record, with both parameters unchanged; w is missing because its procedure was not
    // entered.
    EXPECT_EQ(seen({msg}), (std::vector<Seen>{{owner, msg, 1, 2}}));
    EXPECT_EQ(LONGFROMMR(WinDefWindowProc(orphan, msg, MPVOID, MPVOID)), FALSE);
}

INSTANTIATE_TEST_SUITE_P(Messages, PassedToOwner,
                         ::testing::Values(OwnerCase{"Char", WM_CHAR}, OwnerCase{"Help", WM_HELP}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DefaultProcedure, CloseAsksTheLoopToEnd) {
    HWND w = make(HWND_DESKTOP, 0, 0, 8, 16, 0);
    WinDefWindowProc(w, WM_CLOSE, MPVOID, MPVOID);
    QMSG q;
    // FALSE is the loop's signal to end, yet the record is filled in and names the closed window.
    EXPECT_FALSE(WinGetMsg(hab_, &q, 0, 0, 0));
    EXPECT_EQ(q.hwnd, w);
}

TEST_F(DefaultProcedure, PaintFillsTheWindowBackground) {
    // y counts up from the bottom edge: 368 to 400 is rows 0 and 1, and 16 pixels are two columns.
    make(HWND_DESKTOP, 0, 400 - 32, 16, 32);  // the top-left 2 x 2 cells
    drain();
    pm::refresh_display();
    const auto& screen = terminal_->screen();
    for (int row : {0, 1})
        for (int col : {0, 1}) EXPECT_EQ(screen.at(col, row), (pm::display::Cell{' ', pm::theme::kWindow}));
    // Column 2 is the first cell outside the window.
    EXPECT_EQ(screen.at(2, 0).attr, pm::theme::kDesktop);
}

TEST_F(DefaultProcedure, OtherMessagesAnswerZero) {
    HWND w = make(HWND_DESKTOP, 0, 0, 8, 16, 0);
    for (ULONG msg : {ULONG(WM_COMMAND), ULONG(WM_CONTROL), ULONG(WM_TIMER), ULONG(WM_USER)})
        EXPECT_EQ(WinDefWindowProc(w, msg, MPFROMLONG(1), MPFROMLONG(1)), nullptr);
}

}  // namespace
