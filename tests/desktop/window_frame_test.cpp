// The desktop window's place and size as a desktop user changes them, with and without a window
// manager: the frame's title bar moves it, its edges size it in whole cells, and the desktop's
// density sets its scale.
#include <gtest/gtest.h>

#include <thread>

#include "tests/desktop/window_session.h"
#include "tests/support/run_tool.h"

namespace {

using window_tests::WindowSession;
using namespace std::chrono_literals;

#define SKIP_WITHOUT_X_TOOLS() \
    if (const auto missing = window_tests::missing_tools()) GTEST_SKIP() << *missing

// Runs each case bare and under a window manager, where one is installed.
class WindowPlace : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        if (const auto missing = window_tests::missing_tools()) GTEST_SKIP() << *missing;
        if (*GetParam() && !is_on_path(GetParam())) GTEST_SKIP() << GetParam() << " is not installed";
        session_.emplace(
            WindowSession::Options{.window_manager = GetParam(), .resources = {}, .arguments = {}});
        ASSERT_FALSE(session_->window().empty()) << session_->problem();
        ASSERT_TRUE(settled());
    }
    // The window's geometry once it stays the same for a while.
    bool settled() {
        std::optional<std::array<int, 4>> last;
        return window_tests::await([&] {
            const auto now = session_->geometry();
            const bool same = now && now == last;
            last = now;
            std::this_thread::sleep_for(100ms);
            return same;
        });
    }
    std::array<int, 4> place() {
        settled();
        return session_->geometry().value_or(std::array<int, 4>{});
    }
    // The pointer to a pixel of the window.
    void point_at(int x, int y) {
        session_->run("xdotool mousemove --window " + session_->window() + " " + std::to_string(x) + " " +
                      std::to_string(y));
    }
    void mouse(const std::string& action) { session_->run("xdotool " + action); }
    std::optional<WindowSession> session_;
};

TEST_P(WindowPlace, AShortClickOnTheTitleBarLeavesTheWindowWhereItIs) {
    const auto before = place();
    point_at(320, 8);
    mouse("click 1");
    mouse("mousemove_relative -- 150 120");
    mouse("mousemove_relative -- 30 20");
    EXPECT_EQ(place(), before) << "the window followed the pointer after the click";
}

TEST_P(WindowPlace, TheTitleBarMovesTheWindowUntilTheButtonIsUp) {
    const auto before = place();
    point_at(320, 8);
    mouse("mousedown 1");
    mouse("mousemove_relative -- 60 40");
    mouse("mousemove_relative -- 40 10");
    mouse("mouseup 1");
    const auto moved = place();
    EXPECT_EQ(moved[0], before[0] + 100);
    EXPECT_EQ(moved[1], before[1] + 50);
    EXPECT_EQ(moved[2], before[2]);
    mouse("mousemove_relative -- 100 100");
    EXPECT_EQ(place(), moved) << "the window followed the pointer after the release";
}

TEST_P(WindowPlace, TheEdgesSizeInWholeCellsDownToTheSmallestFrame) {
    const auto before = place();
    point_at(before[2] - 1, before[3] - 1);
    mouse("mousedown 1");
    mouse("mousemove_relative -- -300 -200");
    mouse("mousemove_relative -- -600 -400");
    mouse("mouseup 1");
    const auto smallest = place();
    EXPECT_EQ(smallest[2], 16 * 8);
    EXPECT_EQ(smallest[3], 4 * 16);
    point_at(smallest[2] - 1, smallest[3] - 1);
    mouse("mousedown 1");
    mouse("mousemove_relative -- 163 85");
    mouse("mouseup 1");
    const auto larger = place();
    EXPECT_EQ(larger[2] % 8, 0) << larger[2];
    EXPECT_EQ(larger[3] % 16, 0) << larger[3];
    EXPECT_GT(larger[2], smallest[2]);
    mouse("mousemove_relative -- 100 100");
    EXPECT_EQ(place(), larger) << "the window went on sizing after the release";
}

TEST_P(WindowPlace, TheDesktopIsToldTheSmallestSizeAndTheCellSteps) {
    const std::string hints =
        session_->run("xprop -id " + session_->window() + " WM_NORMAL_HINTS").value_or("");
    EXPECT_NE(hints.find("minimum size: 128 by 64"), std::string::npos) << hints;
    EXPECT_NE(hints.find("resize increment: 8 by 16"), std::string::npos) << hints;
}

// Without a window manager the program maximises the window itself, keeps the frame's own icon
// state for minimising, and opens further windows below the others.
class BareDesktop : public WindowPlace {};

TEST_P(BareDesktop, MaximiseFillsTheScreenAndRestores) {
    const auto before = place();
    // The maximise button, the title bar's last but one cell.
    const auto click_maximise = [&](int width) {
        point_at(width - 2 * 8 + 4, 8);
        mouse("click 1");
    };
    click_maximise(before[2]);
    EXPECT_TRUE(window_tests::await([&] {
        return session_->geometry() == std::array<int, 4>{0, 0, 1280, 800};
    })) << "not maximised";
    click_maximise(1280);
    EXPECT_TRUE(window_tests::await([&] { return session_->geometry() == before; })) << "not restored";
}

TEST_P(BareDesktop, FurtherWindowsOpenBelowTheOthers) {
    const auto first = place();
    const std::string second = session_->open_second_window();
    ASSERT_FALSE(second.empty());
    const auto below = session_->geometry(second).value_or(std::array<int, 4>{});
    EXPECT_EQ(below[0], first[0] + 8);
    EXPECT_EQ(below[1], first[1] + 16);
}

INSTANTIATE_TEST_SUITE_P(Desktops, BareDesktop, testing::Values(""),
                         [](const testing::TestParamInfo<const char*>&) {
                             return std::string("NoWindowManager");
                         });

INSTANTIATE_TEST_SUITE_P(Desktops, WindowPlace, testing::Values("", "openbox"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(*info.param ? info.param : "NoWindowManager");
                         });

// The automatic scale follows Xft.dpi and shrinks until the window fits the screen; Ctrl with
// the wheel changes it.
struct ScaleCase {
    const char* name;
    const char* screen;
    int width;  // of the window first shown, 80 x 25 cells
    int width_after_ctrl_wheel_down;
};

class WindowScale : public testing::TestWithParam<ScaleCase> {};

TEST_P(WindowScale, FollowsTheDesktopsDensityAndFitsTheScreen) {
    SKIP_WITHOUT_X_TOOLS();
    if (!is_on_path("xrdb")) GTEST_SKIP() << "xrdb is needed (Debian: x11-xserver-utils)";
    WindowSession session(
        {.window_manager = {}, .screen = GetParam().screen, .resources = "Xft.dpi: 192", .arguments = {}});
    ASSERT_FALSE(session.window().empty()) << session.problem();
    const auto width = [&] { return session.geometry().value_or(std::array<int, 4>{})[2]; };
    EXPECT_EQ(width(), GetParam().width);
    session.run("xdotool mousemove --window " + session.window() +
                " 100 100 keydown ctrl click 5 keyup ctrl");
    EXPECT_TRUE(window_tests::await([&] { return width() == GetParam().width_after_ctrl_wheel_down; }))
        << width();
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowScale,
                         testing::Values(ScaleCase{"Large", "3840x2160x24", 1280, 640},
                                         ScaleCase{"Small", "1024x768x24", 640, 640}),
                         [](const testing::TestParamInfo<ScaleCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
