// Finding text with and without case, and replacing every match in one pass.
#include "pm/mle/search.h"

#include <gtest/gtest.h>

#include <string>

namespace pm::mle {
namespace {

// Checks find_text and replace_all with tables of short cases, then with longer texts built in
// loops. Both functions work on the range from one position up to, but not including, a stop, and
// a match has to lie wholly inside it. In the tables kNotFound plays two parts: as a stop it is
// cut down to the size of the text, and as an expected result it stands for an empty optional.
constexpr std::size_t kNotFound = std::string::npos;

struct FindCase {
    const char* name;
    std::string text;
    std::string needle;
    // A match may start at from and may end exactly at stop. In "abc abc" with from 1, the match
    // at 4 ends at 7, so stop 7 finds it and stop 6 does not.
    std::size_t from, stop;
    bool case_sensitive;
    std::size_t expected;  // kNotFound: not found
    // Listings show the case by its name.
    friend void PrintTo(const FindCase& c, std::ostream* os) { *os << c.name; }
};

class Find : public ::testing::TestWithParam<FindCase> {};

TEST_P(Find, FindsTheFirstMatchInTheRange) {
    const FindCase& c = GetParam();
    // Only stop is cut to the text size; from goes in as it is, so the case FromPastStop really
    // passes 3 with a stop of 2.
    std::optional<std::size_t> hit =
        find_text(c.text, c.needle, c.from, std::min(c.stop, c.text.size()), c.case_sensitive);
    EXPECT_EQ(hit.value_or(kNotFound), c.expected);
}

// The test source is compiled to code page 850: "Ä" and "ä" are single bytes.
INSTANTIATE_TEST_SUITE_P(
    Cases, Find,
    ::testing::Values(FindCase{"Plain", "eins zwei drei", "zwei", 0, kNotFound, false, 5},
                      FindCase{"AsciiCaseFolds", "eins ZWEI drei", "Zwei", 0, kNotFound, false, 5},
                      FindCase{"UmlautsFold", "Größe ÄNDERN", "änDERN", 0, kNotFound, false, 6},
                      FindCase{"AccentsFold", "CAFÉ", "café", 0, kNotFound, false, 0},
                      FindCase{"CaseSensitiveDoesNotFold", "ÄNDERN ändern", "ändern", 0, kNotFound, true, 7},
                      FindCase{"SharpSHasNoCapital", "STRASSE Straße", "straße", 0, kNotFound, false, 8},
                      FindCase{"StartsAtFrom", "abc abc", "abc", 1, kNotFound, false, 4},
                      FindCase{"MatchMustEndBeforeStop", "abc abc", "abc", 1, 6, false, kNotFound},
                      FindCase{"MatchEndingAtStop", "abc abc", "abc", 1, 7, false, 4},
                      FindCase{"OnlyBeforeFromIsNotFound", "abc xyz", "abc", 1, kNotFound, false, kNotFound},
                      FindCase{"EmptyNeedleFindsNothing", "abc", "", 0, kNotFound, false, kNotFound},
                      FindCase{"NeedleLongerThanText", "ab", "abc", 0, kNotFound, false, kNotFound},
                      FindCase{"AcrossLineBreaks", "ab\ncd", "b\nc", 0, kNotFound, false, 1},
                      FindCase{"RepeatedPrefix", "aaaaab", "aab", 0, kNotFound, false, 3},
                      FindCase{"FromPastStop", "abc", "a", 3, 2, false, kNotFound}),
    [](const auto& info) { return std::string(info.param.name); });

struct ReplaceCase {
    const char* name;
    std::string text;
    std::string needle, replacement;
    std::size_t from, stop;
    std::string expected;  // the whole text afterwards
    std::size_t matches;
    // Listings show the case by its name.
    friend void PrintTo(const ReplaceCase& c, std::ostream* os) { *os << c.name; }
};

class ReplaceAllCases : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceAllCases, ReplacesEveryMatchInTheRange) {
    const ReplaceCase& c = GetParam();
    std::size_t stop = std::min(c.stop, c.text.size());
    // The last argument is the room for the result; a million bytes is far more than any case here
    // needs, so TooLong cannot occur.
    ReplaceAll r = replace_all(c.text, c.needle, c.replacement, c.from, stop, false, 1 << 20);
    std::string whole = c.text;
    // The result covers only the range, so the text around it has to be put back. For "ab ab ab"
    // with from 1 the range is "b ab ab", r.text is "b X X", and the whole becomes "ab X X".
    if (r.outcome == ReplaceAll::Outcome::Replaced) whole.replace(c.from, stop - c.from, r.text);
    EXPECT_EQ(whole, c.expected);
    EXPECT_EQ(r.matches, c.matches);
    EXPECT_EQ(r.outcome, c.matches ? ReplaceAll::Outcome::Replaced : ReplaceAll::Outcome::NoMatch);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceAllCases,
    ::testing::Values(ReplaceCase{"EveryMatchAnyCase", "Abc abc ABC", "abc", "x", 0, kNotFound, "x x x", 3},
                      ReplaceCase{"NonOverlapping", "aaaaa", "aa", "b", 0, kNotFound, "bba", 2},
                      ReplaceCase{"ReplacementHoldsTheNeedle", "a a", "a", "aa", 0, kNotFound, "aa aa", 2},
                      ReplaceCase{"OnlyFromOn", "ab ab ab", "ab", "X", 1, kNotFound, "ab X X", 2},
                      ReplaceCase{"OnlyUpToStop", "ab ab ab", "ab", "X", 0, 5, "X X ab", 2},
                      ReplaceCase{"Umlauts", "Äpfel äpfel", "ÄPFEL", "Birnen", 0, kNotFound, "Birnen Birnen",
                                  2},
                      ReplaceCase{"ByNothing", "a-b-c", "-", "", 0, kNotFound, "abc", 2},
                      ReplaceCase{"LineBreaks", "a\nb\nc", "\n", " ", 0, kNotFound, "a b c", 2},
                      ReplaceCase{"NoMatch", "abc", "x", "y", 0, kNotFound, "abc", 0},
                      ReplaceCase{"EmptyNeedle", "abc", "", "y", 0, kNotFound, "abc", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Matches at every place relative to the sixteen-byte blocks the search looks at, near the
// start, the end and the stop of long texts, with and without case.
TEST(Find, EveryPlaceInLongTexts) {
    // The needles are 1, 2, 12 and 41 bytes long, so the last spans more than two blocks. The
    // second literal is split because b is a hex digit and would otherwise be read as part of the
    // escape.
    const std::string needles[] = {"x",
                                   "\x8e"
                                   "b",
                                   "Zeichenkette", std::string(40, 'q') + "Z"};
    for (const std::string& needle : needles) {
        // The first size lets the needle fill the text completely; 17 is one byte past a block, 64
        // is four full blocks and 100 ends inside one. For the 41-byte needle the size 17 gives no
        // round at all, since the loop condition adds instead of subtracting and so cannot wrap
        // below zero.
        for (std::size_t size : {needle.size(), std::size_t{17}, std::size_t{64}, std::size_t{100}}) {
            for (std::size_t at = 0; at + needle.size() <= size; ++at) {
                // The filler occurs in no needle, so the only possible match is the one placed at
                // this position.
                std::string text(size, '.');
                text.replace(at, needle.size(), needle);
                std::string upper = text;
                for (char& ch : upper) {  // the case of every letter swapped
                    // Flipping bit 0x20 changes the case of an ASCII letter: 'a' is 0x61 and 'A'
                    // is 0x41.
                    if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'))
                        ch = static_cast<char>(ch ^ 0x20);
                    else if (ch == '\x84' || ch == '\x8e')
                        ch = ch == '\x84' ? '\x8e' : '\x84';  // ä Ä
                }
                EXPECT_EQ(find_text(text, needle, 0, size, true).value_or(kNotFound), at)
                    << needle << " " << size;
                EXPECT_EQ(find_text(upper, needle, 0, size, false).value_or(kNotFound), at)
                    << needle << " " << size;
                // A stop one byte before the end of the match must hide it, and so must a start
                // one byte behind its beginning. For a one-byte needle at 0 the range is empty
                // here.
                EXPECT_EQ(find_text(text, needle, 0, at + needle.size() - 1, true).value_or(kNotFound),
                          kNotFound);
                EXPECT_EQ(find_text(text, needle, at + 1, size, true).value_or(kNotFound), kNotFound);
            }
        }
    }
}

TEST(Find, CandidatesThatFailStillLetLaterMatchesBeFound) {
    std::string text;
    // Eleven letters of each candidate match before the twelfth fails, and with its blank each
    // takes 13 bytes. The real match therefore starts at 200 * 13 = 2600.
    for (int i = 0; i < 200; ++i) text += "Zeichenkettx ";  // first and last bytes fit, the middle not
    text += "ZEICHENKETTE";
    EXPECT_EQ(find_text(text, "zeichenkette", 0, text.size(), false).value_or(kNotFound), 200u * 13u);
}

TEST(ReplaceAll, LastEndIsBehindTheLastReplacement) {
    ReplaceAll r = replace_all("x ab y ab z", "ab", "1234", 0, 11, false, 100);
    EXPECT_EQ(r.text, "x 1234 y 1234 z");
    // The position counts in the new text, not the old one: "x 1234 y 1234" is 13 bytes long,
    // while the last match in the source ends at 10. With from 0, offsets into r.text and into the
    // whole text coincide.
    EXPECT_EQ(r.last_end, 13u);
}

TEST(ReplaceAll, ResultPastTheRoomIsRefusedWhole) {
    // Three matches grow to two bytes each and two blanks stay, which makes 8 bytes. A result that
    // fills the room exactly is accepted; one byte less refuses it.
    ReplaceAll fits = replace_all("a a a", "a", "bb", 0, 5, false, 8);
    EXPECT_EQ(fits.outcome, ReplaceAll::Outcome::Replaced);
    ReplaceAll refused = replace_all("a a a", "a", "bb", 0, 5, false, 7);
    EXPECT_EQ(refused.outcome, ReplaceAll::Outcome::TooLong);
    // A refusal hands back neither a partial text nor a partial count.
    EXPECT_TRUE(refused.text.empty());
    EXPECT_EQ(refused.matches, 0u);
    // The text after the last match counts as well.
    EXPECT_EQ(replace_all("a tail", "a", "bb", 0, 6, false, 6).outcome, ReplaceAll::Outcome::TooLong);
}

TEST(ReplaceAll, ThousandsOfMatchesInALargeText) {
    std::string text;
    for (int i = 0; i < 1000; ++i) text += "Zeile mit Text und noch mehr Text, TEXT überall.\n";
    ReplaceAll r = replace_all(text, "text", "Wort", 0, text.size(), false, 1 << 20);
    // Each line holds three matches in different case, and needle and replacement are both four
    // bytes, so the size stays the same. One line is 49 bytes with its break, since "ü" is a
    // single byte.
    EXPECT_EQ(r.matches, 3000u);
    EXPECT_EQ(r.text.size(), text.size());
    EXPECT_EQ(r.text.find("Text"), std::string::npos);
    EXPECT_EQ(r.text.substr(0, 49), "Zeile mit Wort und noch mehr Wort, Wort überall.\n");
}

}  // namespace
}  // namespace pm::mle
