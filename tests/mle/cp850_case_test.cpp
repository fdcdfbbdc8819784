// Case folding and word characters of code page 850.
#include "pm/mle/cp850_case.h"

#include <gtest/gtest.h>

namespace pm::mle {
namespace {

struct FoldCase {
    std::uint8_t capital;
    std::uint8_t small;
};

class LetterPairs : public ::testing::TestWithParam<FoldCase> {};

TEST_P(LetterPairs, CapitalFoldsToSmallAndSmallStays) {
    auto [capital, small] = GetParam();
    EXPECT_EQ(fold_case(capital), small);
    EXPECT_EQ(fold_case(small), small);
    EXPECT_TRUE(is_word_char(capital));
    EXPECT_TRUE(is_word_char(small));
}

// The test source is compiled to code page 850, so each literal is one byte of it.
INSTANTIATE_TEST_SUITE_P(Cp850, LetterPairs,
                         ::testing::Values(FoldCase{'A', 'a'}, FoldCase{'Z', 'z'},
                                           FoldCase{0x8E, 0x84},    // Ä ä
                                           FoldCase{0x99, 0x94},    // Ö ö
                                           FoldCase{0x9A, 0x81},    // Ü ü
                                           FoldCase{0x90, 0x82},    // É é
                                           FoldCase{0x80, 0x87},    // Ç ç
                                           FoldCase{0xB7, 0x85},    // À à
                                           FoldCase{0xD4, 0x8A},    // È è
                                           FoldCase{0xA5, 0xA4},    // Ñ ñ
                                           FoldCase{0x9D, 0x9B},    // Ø ø
                                           FoldCase{0xED, 0xEC}));  // Ý ý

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
