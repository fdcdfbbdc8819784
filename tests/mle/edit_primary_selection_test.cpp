// The desktop's primary selection in the edit control: what is selected with the mouse or the
// keyboard becomes it, and the middle button pastes it where it points, as one change.
#include "tests/mle/edit_control_fixture.h"

namespace mle_test {
namespace {

class PrimarySelection : public EditControlTest {};

TEST_F(PrimarySelection, TextSelectedWithTheMouseOrTheKeyboardBecomesIt) {
    load("Grüße aus Köln\r\nzweite Zeile");
    const POINTL from = cell_point(1, 1), to = cell_point(6, 1);  // inside the border
    mouse(WM_BUTTON1DOWN, from.x, from.y);
    mouse(WM_MOUSEMOVE, to.x, to.y);
    mouse(WM_BUTTON1UP, to.x, to.y);
    EXPECT_EQ(terminal_->primary_selection, "Grüße");
    select(0, 0);
    key(VK_DOWN, KC_SHIFT);
    EXPECT_EQ(terminal_->primary_selection, "Grüße aus Köln\r\n");
    select(0, 0);  // a selection the program makes is not the user's
    EXPECT_EQ(terminal_->primary_selection, "Grüße aus Köln\r\n");
}

TEST_F(PrimarySelection, TheMiddleButtonPastesItWhereItPointsAsOneChange) {
    load("ab\r\ncd");
    select(0, 0);
    terminal_->primary_selection = "X\nY";
    const POINTL at = cell_point(2, 2);  // between "c" and "d", inside the border
    mouse(WM_BUTTON3DOWN, at.x, at.y);
    mouse(WM_BUTTON3UP, at.x, at.y);
    EXPECT_EQ(exported(), "ab\r\ncX\r\nYd");
    send(MLM_UNDO);
    EXPECT_EQ(exported(), "ab\r\ncd");
}

TEST_F(PrimarySelection, TheMiddleButtonKeepsTheLimitOfAnyPaste) {
    send(MLM_SETTEXTLIMIT, MPFROMLONG(8));
    load("abc");
    terminal_->primary_selection = "0123456789";
    const POINTL at = cell_point(2, 1);
    mouse(WM_BUTTON3DOWN, at.x, at.y);
    EXPECT_EQ(exported(), "abc");
    EXPECT_NE(std::find_if(notices().begin(), notices().end(),
                           [](const Notice& n) { return n.code == MLN_OVERFLOW; }),
              notices().end());
}

}  // namespace
}  // namespace mle_test
