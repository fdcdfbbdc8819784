// What message boxes of each style hold, and how their parts are arranged.
#include "pm/dialog/message_box_layout.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/window.h"

namespace {

// Checks which buttons, icon and default a message box style gives, and where the layout puts
// them, by calling the pm functions directly without opening a window. labels joins a style's
// buttons into one string, such as "~Ja=6 ~Nein=7" for MB_YESNO, so that one comparison covers
// text, id and order. The layout tests pass a button list and a screen size in character cells,
// and read back positions counted from the box's own corner.
std::string labels(ULONG style) {
    std::string out;
    for (const pm::MessageBoxButton& b : pm::message_box_buttons(style))
        out += (out.empty() ? "" : " ") + std::string(b.text) + "=" + std::to_string(b.id);
    return out;
}

TEST(MessageBoxContents, TheProgramsFourKinds) {
    struct Case {
        ULONG style;
        const char* buttons;
        pm::MessageBoxIcon icon;
    };
    // In these rows the last hex digit goes with the buttons (0 for OK, 5 for three) and the one
    // before it with the icon.
    const Case cases[] = {
        {0x4040, "OK=1", pm::MessageBoxIcon::Error},
        {0x4020, "OK=1", pm::MessageBoxIcon::Warning},
        {0x4030, "OK=1", pm::MessageBoxIcon::Information},
        {0x4015, "~Ja=6 ~Nein=7 ~Abbruch=2", pm::MessageBoxIcon::Question},
    };
    for (const Case& c : cases) {
        // The trace prints the style in decimal: 0x4015 shows as 16405.
        SCOPED_TRACE(c.style);
        EXPECT_EQ(labels(c.style), c.buttons);
        EXPECT_EQ(pm::message_box_icon(c.style), c.icon);
        EXPECT_EQ(pm::message_box_default(c.style, pm::message_box_buttons(c.style).size()), 0u);
    }
}

TEST(MessageBoxContents, OtherButtonSetsAndDefaults) {
    EXPECT_EQ(labels(MB_OKCANCEL), "OK=1 ~Abbruch=2");
    EXPECT_EQ(labels(MB_YESNO), "~Ja=6 ~Nein=7");
    // Two similar words with different ids: "Abbrechen" is 3, while "Abbruch" in the other sets is
    // 2.
    EXPECT_EQ(labels(MB_ABORTRETRYIGNORE), "~Abbrechen=3 ~Wiederholen=4 ~Ignorieren=5");
    EXPECT_EQ(labels(MB_ENTERCANCEL), "~Eingabe=9 ~Abbruch=2");
    EXPECT_EQ(labels(MB_YESCANCEL), "~Ja=6 ~Abbruch=2");
    EXPECT_EQ(pm::message_box_icon(MB_OK), pm::MessageBoxIcon::None);
    // The result is an index from 0, not a button id, so the second button is 1.
    EXPECT_EQ(pm::message_box_default(MB_YESNOCANCEL | MB_DEFBUTTON2, 3), 1u);
    EXPECT_EQ(pm::message_box_default(MB_YESNOCANCEL | MB_DEFBUTTON3, 3), 2u);
    EXPECT_EQ(pm::message_box_default(MB_OK | MB_DEFBUTTON3, 1), 0u);  // no third button
}

TEST(MessageBoxLayout, TheQuestionBoxOfTheExitQuestion) {
    const auto buttons = pm::message_box_buttons(0x4015);
    const pm::MessageBoxLayout l =
        pm::layout_message_box("Datei vor dem Verlassen sichern?", "Editor beenden", true, buttons, 80, 25);
    // One text row plus four: the text is in row 1, the buttons in row 3.
    EXPECT_EQ(l.rows, 5);
    EXPECT_EQ(l.icon.col, 2);
    EXPECT_EQ(l.icon.row, 1);
    EXPECT_EQ(l.text.col, 7);
    EXPECT_EQ(l.text.row, 1);
    // The question has 32 characters and so fits on one row.
    EXPECT_GE(l.text.cols, 32);
    // ASSERT stops the test here, since the lines below index three buttons.
    ASSERT_EQ(l.buttons.size(), 3u);
    for (const pm::CellRect& b : l.buttons) EXPECT_EQ(b.row, 3);
    // Centred, with gaps between them and margins on both sides.
    const int left = l.buttons[0].col, right = l.cols - (l.buttons[2].col + l.buttons[2].cols);
    // An odd number of spare columns cannot be halved: 7 would split into 3 and 4.
    EXPECT_LE(std::abs(left - right), 1);
    // col + cols is the first column after a button, so "less than" demands a gap of at least one.
    EXPECT_LT(l.buttons[0].col + l.buttons[0].cols, l.buttons[1].col);
    EXPECT_LT(l.buttons[1].col + l.buttons[1].cols, l.buttons[2].col);
    EXPECT_GE(l.buttons[0].col, 2);
}

TEST(MessageBoxLayout, ALongTextWrapsAndTheBoxGrowsDown) {
    // Without spaces there is no word boundary, so the wrapping has to break inside the run.
    const std::string text(150, 'x');
    const auto buttons = pm::message_box_buttons(MB_OK);
    const pm::MessageBoxLayout l = pm::layout_message_box(text, "T", true, buttons, 80, 25);
    EXPECT_EQ(l.text.rows, 3);  // 60 + 60 + 30
    // Three text rows plus the same four as in a one-line box; the buttons move from row 3 to row
    // 5.
    EXPECT_EQ(l.rows, 7);
    EXPECT_LE(l.cols, 80);
    EXPECT_EQ(l.buttons[0].row, 5);
}

TEST(MessageBoxLayout, StandInsAreOneColumnEach) {
    std::string euros;
    for (int i = 0; i < 50; ++i)
        euros +=
            "\xCF"
            "20AC";
    const auto buttons = pm::message_box_buttons(MB_OK);
    const pm::MessageBoxLayout l = pm::layout_message_box(euros, "T", true, buttons, 80, 25);
    EXPECT_EQ(l.text.rows, 1);
    EXPECT_EQ(l.text.cols, 50);
    const std::string title = euros.substr(0, 40 * 5);
    EXPECT_EQ(pm::layout_message_box("kurz", title, false, buttons, 80, 25).cols, 46);
}

TEST(MessageBoxLayout, TheBoxIsWideEnoughForItsTitle) {
    const auto buttons = pm::message_box_buttons(MB_OK);
    const std::string title(50, 't');
    const pm::MessageBoxLayout l = pm::layout_message_box("kurz", title, false, buttons, 80, 25);
    EXPECT_GE(l.cols, 56);
    EXPECT_TRUE(l.icon.empty());
    EXPECT_EQ(l.text.col, 2);
}

TEST(MessageBoxLayout, ASmallScreenKeepsTheBoxOnIt) {
    const auto buttons = pm::message_box_buttons(MB_YESNOCANCEL);
    // Even at the full 30 columns 400 letters need 14 rows, so the text cannot all be shown.
    const pm::MessageBoxLayout l = pm::layout_message_box(std::string(400, 'w'), "T", true, buttons, 30, 10);
    EXPECT_LE(l.cols, 30);
    EXPECT_LE(l.rows + 1, 10);
    const pm::CellRect& last = l.buttons.back();
    EXPECT_GE(l.buttons.front().col, 0);
    EXPECT_LE(last.col + last.cols, l.cols);
    EXPECT_GE(last.cols, 9);  // "Abbruch" and an edge on either side
}

}  // namespace
