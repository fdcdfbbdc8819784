// The edit control repaints only what changed: after every request of long mixed sequences the
// screen is the same as after repainting the whole control.
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "tests/mle/edit_control_fixture.h"

namespace mle_test {
namespace {

// Runs an edit control through 30 seeded sequences of 100 random steps and compares two pictures
// of the screen after each step. act() performs one action, cells() settles the display and copies
// its cells, then the test invalidates the whole control and copies again. Both copies and both
// cursor states must agree. The random choices all come from rng_, which is seeded with the number
// of the sequence.
const USHORT kKeys[] = {VK_LEFT,   VK_RIGHT,    VK_UP,     VK_DOWN,    VK_HOME,     VK_END,
                        VK_PAGEUP, VK_PAGEDOWN, VK_DELETE, VK_NEWLINE, VK_BACKSPACE};

class EditRepaint : public EditControlTest {
protected:
    std::vector<pm::display::Cell> cells() {
        settle();
        std::vector<pm::display::Cell> out;
        for (int row = 0; row < terminal_->rows(); ++row)
            for (int col = 0; col < terminal_->cols(); ++col) out.push_back(terminal_->screen().at(col, row));
        return out;
    }

    // A document of lines of different lengths, some with a tab.
    void load_document() {
        std::string text;
        // Lengths run from 0 to 119, so some lines are empty and some are wider than the control.
        // Neighbouring lines use different letters, so a row painted from the wrong line shows.
        for (int line = 0; line < 40; ++line)
            text += std::string(rng_() % 120, static_cast<char>('a' + line % 26)) + (rng_() % 4 ? "" : "\t") +
                    "\r\n";
        load(text);
    }

    // One user action or program request, chosen and sized at random; answers its name.
    const char* act() {
        // The remainder runs from 0 to 13, so only 13 reaches the default branch. A new case needs
        // a larger modulus too.
        switch (rng_() % 14) {
            case 0:
                type(std::string(1 + rng_() % 4, 'x'));
                return "type";
            case 1:
                key(kKeys[rng_() % std::size(kKeys)]);
                return "key";
            case 2:
                // Only the first eight entries of kKeys, the ones that move the cursor, are
                // combined with Shift, so the order of that table matters here.
                key(kKeys[rng_() % 8], KC_SHIFT);
                return "shift key";
            case 3:
                send(MLM_UNDO);
                return "undo";
            case 4:
                select(LONG(rng_() % 3000), LONG(rng_() % 3000));
                return "select";
            case 5:
                send(MLM_CUT);
                return "cut";
            case 6:
                send(MLM_PASTE);
                return "paste";
            case 7:
                send(MLM_DELETE, MPFROMLONG(ULONG(rng_() % 3000)), MPFROMLONG(ULONG(rng_() % 200)));
                return "delete";
            case 8:
                send(MLM_SETFIRSTCHAR, MPFROMLONG(ULONG(rng_() % 3000)));
                return "first line";
            case 9:
                send(MLM_SETTABSTOP, MPFROMLONG(ULONG(8 * (1 + rng_() % 10))));
                return "tab stops";
            case 10:
                // A cell is 8 by 16 pixels. The new size is kept because later clicks and drags
                // pick their starting cell from it.
                cols_ = int(1 + rng_() % 80);
                rows_ = int(1 + rng_() % 24);
                WinSetWindowPos(control(), 0, 0, 0, cols_ * 8, rows_ * 16, SWP_SIZE);
                return "size";
            case 11:
                click_cell(int(rng_() % unsigned(cols_)), int(rng_() % unsigned(rows_)));
                return "click";
            case 12: {
                const POINTL from = cell_point(int(rng_() % unsigned(cols_)), int(rng_() % unsigned(rows_)));
                // The drag may end outside the control: columns go up to 89 and rows up to 29,
                // while the control has at most 80 by 24.
                const POINTL to = cell_point(int(rng_() % 90), int(rng_() % 30));
                mouse(WM_BUTTON1DOWN, from.x, from.y);
                mouse(WM_MOUSEMOVE, to.x, to.y);
                mouse(WM_BUTTON1UP, to.x, to.y);
                return "drag";
            }
            default: {
                const POINTL pt = cell_point(1, 1);
                WinSendMsg(control(), WM_MOUSEWHEEL, MPFROM2SHORT(USHORT(pt.x), USHORT(pt.y)),
                           MPFROM2SHORT(USHORT(rng_() % 2 ? -3 : 3), 0));
                return "wheel";
            }
        }
    }

    std::mt19937 rng_;
    int cols_ = 80, rows_ = 24;
};

TEST_F(EditRepaint, PartsPaintedLookLikeTheWholeRepainted) {
    for (unsigned sequence = 1; sequence <= 30; ++sequence) {
        rng_.seed(sequence);
        load_document();
        for (int step = 0; step < 100; ++step) {
            const char* action = act();
            const std::vector<pm::display::Cell> parts = cells();
            // Taken before the invalidation, because the next cells() settles the display again
            // and could move the cursor.
            const pm::display::CursorState cursor = terminal_->cursor();
            WinInvalidateRect(control(), nullptr, FALSE);
            ASSERT_TRUE(cells() == parts) << "sequence " << sequence << ", step " << step << ": " << action;
            ASSERT_TRUE(terminal_->cursor() == cursor) << "sequence " << sequence << ", step " << step;
        }
    }
}

}  // namespace
}  // namespace mle_test
