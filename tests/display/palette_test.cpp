// The window system's colours at every colour depth: each kind of area stays apart from the
// areas drawn beside it, and its text stays legible on its ground.
#include "pm/display/terminal/palette.h"

#include <gtest/gtest.h>

#include "pm/core/theme.h"

namespace {

using pm::display::Attr;
using pm::terminal::Style;
using pm::terminal::style_for;
using Colors = pm::terminal::TerminalProfile::Colors;

// The name serves only the failure messages; what the tests compare is the attribute.
struct Area {
    const char* name;
    Attr attr;
};

// The attributes come straight from the theme, so a changed theme colour is tested without
// touching this list. The areas must be defined before the arrays of pairs below, which copy them.
// A new area is tested only once it is also entered in those pairs and in the list of the
// legibility test.
const Area kDesktop{"desktop", pm::theme::kDesktop};
const Area kFrame{"frame", pm::theme::kFrameBorder};
const Area kTitleActive{"active title", pm::theme::kTitleActive};
const Area kTitleInactive{"inactive title", pm::theme::kTitleInactive};
const Area kMenu{"menu", pm::theme::kMenu};
const Area kMenuSelected{"highlighted menu item", pm::theme::kMenuSelected};
const Area kMenuDisabled{"disabled menu item", pm::theme::kMenuDisabled};
const Area kDialog{"dialog", pm::theme::kDialog};
const Area kEntry{"entry field", pm::theme::kEntry};
const Area kEntrySelected{"selection in an entry field", pm::theme::kEntrySelected};
const Area kList{"list box", pm::theme::kList};
const Area kListSelected{"selected list item", pm::theme::kListSelected};
const Area kListSelectedUnfocused{"selected item of a list without focus", pm::theme::kListSelectedUnfocused};
const Area kButton{"button", pm::theme::kButton};
const Area kButtonFocused{"focused button", pm::theme::kButtonFocused};
const Area kButtonDisabled{"disabled button", pm::theme::kButtonDisabled};
const Area kText{"text area", pm::theme::kText};
const Area kTextSelected{"selected text", pm::theme::kTextSelected};
const Area kScrollbar{"scroll bar", pm::theme::kScrollbar};
const Area kThumb{"scroll bar thumb", pm::theme::kScrollbarThumb};
// The status strip is tested with the general window attribute.
const Area kStatus{"status strip", pm::theme::kWindow};

// Areas whose grounds meet: side by side, or one inside the other (message boxes are dialogs).
const std::pair<Area, Area> kGroundNeighbours[] = {
    {kDesktop, kFrame},
    {kDesktop, kTitleActive},
    {kDesktop, kTitleInactive},
    {kDesktop, kDialog},
    {kDesktop, kMenu},
    {kTitleActive, kTitleInactive},
    {kTitleActive, kMenu},
    {kTitleInactive, kMenu},
    {kMenu, kMenuSelected},
    {kMenu, kText},
    {kMenu, kStatus},
    {kDialog, kEntry},
    {kDialog, kList},
    {kDialog, kButton},
    {kDialog, kButtonFocused},
    {kDialog, kText},
    {kDialog, kTitleActive},
    {kButton, kButtonFocused},
    {kButton, kButtonDisabled},
    {kButtonFocused, kButtonDisabled},
    {kEntry, kEntrySelected},
    {kList, kListSelected},
    {kList, kListSelectedUnfocused},
    {kList, kScrollbar},
    {kText, kTextSelected},
    {kText, kScrollbar},
    {kFrame, kText},
};

// Items told apart by their text on the same ground.
const std::pair<Area, Area> kTextNeighbours[] = {
    {kMenu, kMenuDisabled},
    {kDialog, kButtonDisabled},
    {kScrollbar, kThumb},
    {kListSelected, kListSelectedUnfocused},
};

// What a terminal shows of a cell: text and ground after reverse video.
struct Shown {
    // Text and ground are the colour numbers of the chosen depth, so they can be compared only
    // between styles of the same depth.
    int text;
    int ground;
    bool bold;
    bool underline;
    bool reverse;
};

// Reverse video swaps the two colours: a style with text 7 on ground 0 shows as text 0 on ground
// 7. The flag is kept as well, because with equal numbers for both colours the swap changes
// nothing, and only the flag then tells the two cells apart.
Shown shown(const Attr& attr, Colors colors) {
    const Style s = style_for(attr, colors);
    return {s.reverse ? s.bg : s.fg, s.reverse ? s.fg : s.bg, s.bold, s.underline, s.reverse};
}

const char* depth_name(Colors colors) {
    // There is no default branch, so a compiler can warn when a depth is added without a name. The
    // return after the switch covers values outside the enumeration.
    switch (colors) {
        case Colors::None:
            return "no colours";
        case Colors::Eight:
            return "8 colours";
        case Colors::Sixteen:
            return "16 colours";
        case Colors::Palette256:
            return "256 colours";
    }
    return "?";
}

// Both neighbour tests run over this list, so a new depth has to be entered here to be covered by
// them.
constexpr Colors kDepths[] = {Colors::None, Colors::Eight, Colors::Sixteen, Colors::Palette256};

// A blank cell of one area must differ from a blank of the other: by its ground, by reverse
// video or by an underline (bold shows only on text).
TEST(Palette, NeighbouringGroundsStayApartAtEveryDepth) {
    for (const Colors depth : kDepths) {
        for (const auto& [a, b] : kGroundNeighbours) {
            const Shown x = shown(a.attr, depth);
            const Shown y = shown(b.attr, depth);
            // One difference is enough. The text colour is left out on purpose, because a blank
            // cell does not show it: two areas with different text on the same ground still run
            // together where they are empty.
            const bool apart = x.ground != y.ground || x.reverse != y.reverse || x.underline != y.underline;
            EXPECT_TRUE(apart) << depth_name(depth) << ": " << a.name << " and " << b.name << " look alike";
        }
    }
}

TEST(Palette, ItemsOnOneGroundDifferInTheirTextAtEveryDepth) {
    for (const Colors depth : kDepths) {
        for (const auto& [a, b] : kTextNeighbours) {
            const Shown x = shown(a.attr, depth);
            const Shown y = shown(b.attr, depth);
            // Here there are characters to look at, so text colour and bold count too. Ground and
            // reverse video stay in the condition because a pair may also differ there, and that
            // separates the items just as well.
            const bool apart = x.text != y.text || x.bold != y.bold || x.underline != y.underline ||
                               x.ground != y.ground || x.reverse != y.reverse;
            EXPECT_TRUE(apart) << depth_name(depth) << ": " << a.name << " and " << b.name << " look alike";
        }
    }
}

// Text never takes the colour of its own ground.
TEST(Palette, TextStaysLegibleOnItsGround) {
    // Each area is listed by itself, since legibility concerns one attribute and not a pair.
    const Area areas[] = {kDesktop,
                          kFrame,
                          kTitleActive,
                          kTitleInactive,
                          kMenu,
                          kMenuSelected,
                          kMenuDisabled,
                          kDialog,
                          kEntry,
                          kEntrySelected,
                          kList,
                          kListSelected,
                          kListSelectedUnfocused,
                          kButton,
                          kButtonFocused,
                          kButtonDisabled,
                          kText,
                          kTextSelected,
                          kScrollbar,
                          kThumb,
                          kStatus};
    // The depth without colours is left out, because there text and ground are not told apart by
    // colour numbers.
    for (const Colors depth : {Colors::Eight, Colors::Sixteen, Colors::Palette256}) {
        for (const auto& area : areas) {
            const Shown s = shown(area.attr, depth);
            // The swap for reverse video does not affect this check, since two numbers that differ
            // still differ when exchanged. Bold does not count as a difference: text in the number
            // of its ground fails even when it is bold.
            EXPECT_NE(s.text, s.ground) << depth_name(depth) << ": " << area.name;
        }
    }
}

}  // namespace
