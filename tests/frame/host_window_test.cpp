// A frame filling a desktop that is shown in a window of the system's own stands for that
// window: its title bar moves it, its buttons minimise and maximise it, and its icon is the
// window's icon.
#include <gtest/gtest.h>

#include "tests/support/frame_fixture.h"

namespace frame_test {
namespace {

using V = std::vector<int>;

class HostWindow : public FrameTest {
protected:
    void SetUp() override {
        hosted_ = true;
        FrameTest::SetUp();
    }
    pm::display::MemoryHostWindow& host() { return *terminal_->host_window(); }
};

TEST_F(HostWindow, TheFramesTitleBarIsTheCaptionOnlyWhileTheFrameFillsTheDesktop) {
    create();
    ASSERT_TRUE(host().is_caption);
    EXPECT_TRUE(host().is_caption(40, 0));
    EXPECT_FALSE(host().is_caption(1, 0));    // the system menu box
    EXPECT_FALSE(host().is_caption(78, 0));   // the maximise button
    EXPECT_FALSE(host().is_caption(40, 10));  // the client
    place(10, 5, 40, 12);
    EXPECT_FALSE(host().is_caption(30, 5));  // a frame inside the desktop moves by itself
}

TEST_F(HostWindow, ButtonsOfTheFillingFrameMinimiseAndMaximiseTheHostWindow) {
    create();
    click(75, 0);  // "[_]"
    EXPECT_EQ(host().minimized, 1);
    EXPECT_EQ(cells_of(frame_), (V{0, 0, 80, 25}));  // the frame still fills the desktop
    click(78, 0);                                    // the maximise button
    EXPECT_EQ(host().maximize_toggles, 1);
    EXPECT_EQ(cells_of(frame_), (V{0, 0, 80, 25}));
    EXPECT_TRUE(client_messages({WM_MINMAXFRAME}).empty());
}

TEST_F(HostWindow, WithoutADesktopThatMinimisesTheFrameShowsItsOwnIcon) {
    create();
    host().can_minimize = false;
    click(75, 0);  // "[_]"
    EXPECT_EQ(host().minimized, 1);
    EXPECT_EQ(client_messages({WM_MINMAXFRAME}).size(), 1u);
    EXPECT_NE(cells_of(frame_), (V{0, 0, 80, 25}));
}

TEST_F(HostWindow, TheFramesIconBecomesTheProgramsIcon) {
    create(FCF_STANDARD | FCF_ICON);
    ASSERT_EQ(terminal_->icon().size(), 32u * 32u);
    EXPECT_TRUE(std::any_of(terminal_->icon().begin(), terminal_->icon().end(),
                            [](auto p) { return p.has_value(); }));
}

}  // namespace
}  // namespace frame_test
