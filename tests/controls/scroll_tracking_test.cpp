// The mouse on the shared scroll bar: arrows and track step, a held track pages up to the
// pointer, the thumb follows a drag from the cell it was grabbed by, the mouse is held meanwhile.
#include "pm/controls/scroll_tracking.h"

#include <gtest/gtest.h>

#include "pm/core/window.h"
#include "tests/support/window_system_test.h"

namespace pm {
namespace {

class ScrollTrackingTest : public test_support::WindowSystemTest {
protected:
    void SetUp() override {
        WindowSystemTest::SetUp();
        ASSERT_TRUE(WinRegisterClass(hab_, "Bar", WinDefWindowProc, 0, 0));
        owner_ = WinCreateWindow(HWND_DESKTOP, "Bar", "", WS_VISIBLE, 0, 0, 80, 160, 0, HWND_TOP, 1, nullptr,
                                 nullptr);
    }
    HWND owner_ = 0;
    ScrollTracking tracking_;
};

// A bar of 12 cells (10 track cells) over positions 0 to 100 with 10 in view: a one-cell thumb.
ScrollBar bar_at(long position) {
    return ScrollBar(12, {position, 100, 10});
}

TEST_F(ScrollTrackingTest, ArrowsStepByOneAndTheTrackByAPageWithinTheRange) {
    struct Case {
        const char* what;
        long position;
        int index;
        std::optional<long> asked;
    };
    const Case cases[] = {
        {"back arrow", 50, 0, 49},
        {"forward arrow", 50, 11, 51},
        {"track before the thumb", 50, 2, 41},
        {"track after the thumb", 50, 9, 59},
        {"the thumb only grabs", 50, 6, std::nullopt},
        {"back arrow at the start", 0, 0, 0},
        {"track before the thumb near the end", 95, 3, 86},
        {"a page forward near the end stops at the end", 93, 10, 100},
        {"beyond the bar", 50, 12, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(tracking_.press(owner_, bar_at(c.position), c.index, 9), c.asked);
        EXPECT_EQ(capture(), c.index < 12 ? owner_ : HWND{0});
        tracking_.release(owner_);
        EXPECT_EQ(capture(), HWND{0});
        EXPECT_FALSE(tracking_.active());
    }
}

TEST_F(ScrollTrackingTest, AHeldTrackPagesUntilTheThumbReachesThePointer) {
    long position = *tracking_.press(owner_, bar_at(0), 8, 9);
    std::vector<long> positions{position};
    while (const std::optional<long> next = tracking_.repeat(owner_, bar_at(position))) {
        position = *next;
        positions.push_back(position);
        ASSERT_LT(positions.size(), 20u);
    }
    EXPECT_EQ(positions, (std::vector<long>{9, 18, 27, 36, 45, 54, 63, 72, 81}));
    EXPECT_EQ(bar_at(position).part_at(8), ScrollPart::Thumb);
    // Moved off the bar, the press holds still; back on it, paging goes on.
    tracking_.move(bar_at(0), 8, false);
    EXPECT_EQ(tracking_.repeat(owner_, bar_at(0)), std::nullopt);
    tracking_.move(bar_at(0), 8, true);
    EXPECT_EQ(tracking_.repeat(owner_, bar_at(0)), 9);
}

TEST_F(ScrollTrackingTest, TheDraggedThumbFollowsThePointerFromTheCellItWasGrabbedBy) {
    // Half the positions in view: a thumb of five cells, 1 to 5, grabbed by its third.
    const ScrollBar half(12, {0, 10, 10});
    EXPECT_EQ(tracking_.press(owner_, half, 3, 5), std::nullopt);
    EXPECT_EQ(tracking_.move(half, 6, true), 6);     // thumb now on cells 4 to 8
    EXPECT_EQ(tracking_.move(half, 20, false), 10);  // far past the end, beside the bar
    EXPECT_EQ(tracking_.move(half, -5, false), 0);
    EXPECT_EQ(tracking_.repeat(owner_, half), std::nullopt);  // a drag does not repeat
    EXPECT_EQ(capture(), owner_);
    tracking_.release(owner_);
    EXPECT_EQ(capture(), HWND{0});
    EXPECT_EQ(tracking_.move(half, 6, true), std::nullopt);  // released: moves do nothing
}

}  // namespace
}  // namespace pm
