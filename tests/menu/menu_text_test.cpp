// Menu texts: label and shortcut, widths without the "~", mnemonics in code page 850.
#include "pm/menu/menu_text.h"

#include <gtest/gtest.h>

#include "pm/core/mnemonics.h"
#include "pm/formats/cp850_case.h"

namespace {

// The tab belongs to neither part, and the label keeps its "~". Without a tab the whole text is
// the label.
TEST(MenuText, SplitsAtTheFirstTab) {
    const auto t = pm::split_menu_text("~Neu...\tStrg+N");
    EXPECT_EQ(t.label, "~Neu...");
    EXPECT_EQ(t.shortcut, "Strg+N");
    const auto plain = pm::split_menu_text("Hilfe~index...");
    EXPECT_EQ(plain.label, "Hilfe~index...");
    EXPECT_TRUE(plain.shortcut.empty());
}

// A "~" takes no column and marks the character after it, which keeps its case. At the end of a
// label it marks nothing, so "Ende~" is 4 wide. In "a~~b" the first marks the second, which then
// counts as a character: width 3.
TEST(MenuText, WidthsAndMnemonics) {
    const struct {
        const char* label;
        int width;
        int mnemonic;  // -1: none
    } cases[] = {
        {"~Datei", 5, 'D'},      {"Hilfe~index...", 13, 'i'},
        {"~Öffnen...", 9, 0x99}, {"Hilfe für ~Tasten...", 19, 'T'},
        {"Schließen", 9, -1},    {"Ende~", 4, -1},
        {"a~~b", 3, '~'},        {"", 0, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pm::label_width(c.label), c.width) << c.label;
        const auto m = pm::mnemonic_of(c.label);
        EXPECT_EQ(m ? int(*m) : -1, c.mnemonic) << c.label;
    }
}

// Umlauts pair with their own small letters and not with the plain vowel: 0x99 matches 0x94 but
// not 'O'. Characters without a partner, such as digits and ß, match themselves.
TEST(MenuText, MnemonicsMatchCodePage850LettersInEitherCase) {
    const struct {
        std::uint8_t mnemonic, typed;
        bool match;
    } cases[] = {
        {'E', 'e', true},   {'e', 'E', true},   {'E', 'F', false},  {0x99, 0x94, true},  // Ö, ö
        {0x8E, 0x84, true}, {0x9A, 0x81, true}, {0x99, 'O', false}, {'1', '1', true},
        {0xE1, 0xE1, true},  // ß has no upper case of its own
    };
    for (const auto& c : cases)
        EXPECT_EQ(pm::same_character_ignoring_case(c.mnemonic, c.typed), c.match)
            << int(c.mnemonic) << " " << int(c.typed);
}

}  // namespace
