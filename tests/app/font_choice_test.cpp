// The edit control's font: the first public "System Monospaced" of 10 points at the device's
// font resolution, else the control's own font.
#include <gtest/gtest.h>

#include <vector>

#include "app/editor_state.h"
#include "pm/gpi/fonts.h"
#include "tests/app/app_fixture.h"

namespace {

using test_support::ScriptedUser;

FONTMETRICS font(LONG match, SHORT resolution, SHORT points) {
    FONTMETRICS metrics = pm::gpi::system_font_metrics();
    metrics.lMatch = match;
    metrics.sXDeviceRes = metrics.sYDeviceRes = resolution;
    metrics.sNominalPointSize = points;
    return metrics;
}

// Starts the editor with these public fonts and returns the match number its edit control uses.
LONG chosen_match(std::vector<FONTMETRICS> fonts) {
    pm::gpi::set_public_fonts_for_testing(std::move(fonts));
    LONG match = -1;
    ScriptedUser user;
    user.check([&](test_support::Screen&) {
        FATTRS attrs{};
        WinSendMsg(hwndEdit, MLM_QUERYFONT, MPFROMP(&attrs), MPVOID);
        match = attrs.lMatch;
    });
    user.press(VK_F3);
    EXPECT_EQ(user.run({"morvex"}), 0);
    pm::gpi::set_public_fonts_for_testing(std::nullopt);
    return match;
}

TEST(FontChoice, WithoutAMatchingFontTheControlKeepsItsOwn) {
    const LONG own = pm::gpi::default_font_attrs().lMatch;
    EXPECT_EQ(chosen_match({}), own);
    EXPECT_EQ(chosen_match({font(4, 72, 100), font(5, 96, 120)}), own);
}

TEST(FontChoice, TheOneMatchingFontIsTaken) {
    EXPECT_EQ(chosen_match({font(7, 96, 100)}), 7);
}

TEST(FontChoice, OfSeveralMatchingFontsTheFirstDeliveredIsTaken) {
    EXPECT_EQ(chosen_match({font(3, 96, 120), font(5, 96, 100), font(6, 96, 100)}), 5);
}

}  // namespace
