// Case folding and word characters of code page 850.
#include "pm/formats/cp850_case.h"

#include <gtest/gtest.h>

#include <string>

namespace pm::mle {
namespace {

struct FoldCase {
    const char* name;
    std::uint8_t capital;
    std::uint8_t small;
    // Listings show the case by its name.
    friend void PrintTo(const FoldCase& c, std::ostream* os) { *os << c.name; }
};

class LetterPairs : public ::testing::TestWithParam<FoldCase> {};

TEST_P(LetterPairs, CapitalFoldsToSmallAndSmallStays) {
    const FoldCase& c = GetParam();
    EXPECT_EQ(fold_case(c.capital), c.small);
    EXPECT_EQ(fold_case(c.small), c.small);
    EXPECT_TRUE(is_word_char(c.capital));
    EXPECT_TRUE(is_word_char(c.small));
}

// The test source is compiled to code page 850, so each literal is one byte of it.
INSTANTIATE_TEST_SUITE_P(Cp850, LetterPairs,
                         ::testing::Values(FoldCase{"A", 'A', 'a'}, FoldCase{"Z", 'Z', 'z'},
                                           FoldCase{"AUmlaut", 0x8E, 0x84},   // Ä ä
                                           FoldCase{"OUmlaut", 0x99, 0x94},   // Ö ö
                                           FoldCase{"UUmlaut", 0x9A, 0x81},   // Ü ü
                                           FoldCase{"EAcute", 0x90, 0x82},    // É é
                                           FoldCase{"CCedilla", 0x80, 0x87},  // Ç ç
                                           FoldCase{"AGrave", 0xB7, 0x85},    // À à
                                           FoldCase{"EGrave", 0xD4, 0x8A},    // È è
                                           FoldCase{"NTilde", 0xA5, 0xA4},    // Ñ ñ
                                           FoldCase{"OStroke", 0x9D, 0x9B},   // Ø ø
                                           FoldCase{"YAcute", 0xED, 0xEC}),   // Ý ý
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Cp850Case, LiteralsOfTheSourceAreCodePage850) {
    EXPECT_EQ(fold_case(static_cast<std::uint8_t>("Ä"[0])), static_cast<std::uint8_t>("ä"[0]));
    EXPECT_EQ(fold_case(static_cast<std::uint8_t>("Ü"[0])), static_cast<std::uint8_t>("ü"[0]));
}

TEST(Cp850Case, FoldingIsStableAndTouchesOnlyLetters) {
    for (int b = 0; b < 256; ++b) {
        auto ch = static_cast<std::uint8_t>(b);
        EXPECT_EQ(fold_case(fold_case(ch)), fold_case(ch)) << b;
        if (fold_case(ch) != ch) {
            EXPECT_TRUE(is_word_char(ch)) << b;
        }
        EXPECT_EQ(identity_table()[ch], ch);
    }
}

TEST(Cp850Case, FoldingPairsExactlyTheLettersWithAPartner) {
    int changed = 0;
    for (int b = 0; b < 256; ++b) changed += fold_case(static_cast<std::uint8_t>(b)) != b;
    EXPECT_EQ(changed, 26 + 30);
}

TEST(Cp850Case, LettersWithoutPartnerAndNonLetters) {
    for (std::uint8_t ch :
         {std::uint8_t{0xE1} /* ß */, std::uint8_t{0x98} /* ÿ */, std::uint8_t{0xD5} /* ı */}) {
        EXPECT_EQ(fold_case(ch), ch);
        EXPECT_TRUE(is_word_char(ch));
    }
    for (char ch : std::string_view(" \t\n.,;-_!?()0")) {
        auto b = static_cast<std::uint8_t>(ch);
        EXPECT_EQ(fold_case(b), b);
        EXPECT_EQ(is_word_char(b), ch == '0');
    }
    EXPECT_FALSE(is_word_char(0xB3));  // box drawing
}

}  // namespace
}  // namespace pm::mle
