// WinInitialize takes the display a test chose, else opens the program's default display.
#include <gtest/gtest.h>

#include <memory>

#include "platform/window.h"
#include "pm/core/testing.h"
#include "pm/display/display.h"
#include "pm/display/memory/memory_display.h"
#include "tests/support/test_platform.h"

namespace {

using namespace pm::display;

// Each test sets the default display; afterwards the test programs' own is back.
class DefaultDisplay : public ::testing::Test {
protected:
    // Runs after a failed assertion too, so a default set here does not leak into later tests.
    ~DefaultDisplay() override { test_support::install_test_platform(); }
};

// 40 x 10 differs from the 80 x 25 chosen below, so the grid's size tells which display was
// opened.
std::unique_ptr<Display> open_small_memory_display() {
    return std::make_unique<MemoryDisplay>(std::make_shared<MemoryTerminal>(40, 10));
}

TEST_F(DefaultDisplay, WinInitializeOpensItWhenNoneWasChosen) {
    // Passes the function, not a display; WinInitialize calls it when it needs one.
    set_default_display(open_small_memory_display);
    const HAB hab = WinInitialize(0);
    ASSERT_NE(hab, HAB{0});
    ASSERT_NE(pm::testing::current_display(), nullptr);
    EXPECT_EQ(pm::testing::current_display()->grid().cols(), 40);
    EXPECT_EQ(pm::testing::current_display()->grid().rows(), 10);
    // Ends the system so that the next test can start its own.
    EXPECT_TRUE(WinTerminate(hab));
}

TEST_F(DefaultDisplay, AChosenDisplayComesFirst) {
    set_default_display(open_small_memory_display);
    // Both sources are present here, and 80 columns show that the default was passed over.
    choose_display(std::make_unique<MemoryDisplay>(std::make_shared<MemoryTerminal>(80, 25)));
    const HAB hab = WinInitialize(0);
    ASSERT_NE(hab, HAB{0});
    EXPECT_EQ(pm::testing::current_display()->grid().cols(), 80);
    EXPECT_TRUE(WinTerminate(hab));
}

TEST_F(DefaultDisplay, WithoutOneAndNoneChosenWinInitializeFails) {
    set_default_display(nullptr);
    EXPECT_EQ(WinInitialize(0), HAB{0});
    // A failed start must leave nothing half running.
    EXPECT_FALSE(pm::testing::running());
}

}  // namespace
