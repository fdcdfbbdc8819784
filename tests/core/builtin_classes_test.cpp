// WinInitialize registers the predefined classes that the program handed over, in their order.
#include "pm/core/builtin_classes.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/window.h"
#include "pm/display/display.h"
#include "pm/display/memory/memory_display.h"
#include "tests/support/test_platform.h"

namespace {

std::string g_order;

void register_first() {
    g_order += "first ";
    WinRegisterClass(0, "ProbeFirst", WinDefWindowProc, 0, 0);
}
void register_second() {
    g_order += "second";
}

// Each test hands its own registrations over; afterwards the test programs' own are back.
class BuiltinClasses : public ::testing::Test {
protected:
    BuiltinClasses() {
        g_order.clear();
        pm::display::choose_display(
            std::make_unique<pm::display::MemoryDisplay>(std::make_shared<pm::display::MemoryTerminal>()));
    }
    ~BuiltinClasses() override { test_support::install_test_platform(); }
};

TEST_F(BuiltinClasses, WinInitializeRunsTheRegistrationsHandedOverInTheirOrder) {
    const pm::ClassRegistration registrations[] = {register_first, register_second};
    pm::set_builtin_classes(registrations);
    const HAB hab = WinInitialize(0);
    ASSERT_NE(hab, HAB{0});
    EXPECT_EQ(g_order, "first second");
    // Windows can be made of the classes handed over, not of the others.
    EXPECT_NE(
        WinCreateWindow(HWND_DESKTOP, "ProbeFirst", "", 0, 0, 0, 8, 16, 0, HWND_TOP, 1, nullptr, nullptr),
        NULLHANDLE);
    EXPECT_EQ(WinCreateWindow(HWND_DESKTOP, WC_MLE, "", 0, 0, 0, 8, 16, 0, HWND_TOP, 2, nullptr, nullptr),
              NULLHANDLE);
    EXPECT_TRUE(WinTerminate(hab));
}

}  // namespace
