// Finding text with and without case, and replacing every match in one pass.
#include "pm/mle/search.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/mle/text_buffer_of.h"

namespace pm::mle {
namespace {

// Plays two parts in these tests: as an expected value it stands for an empty result, through
// value_or, and as a stop it means "to the end of the text", because find_in and replace_in cut
// the stop down to the text's length.
constexpr std::size_t kNotFound = std::string::npos;

// The texts are program text: code page 850 (the test source is compiled to it) with stand-ins.
std::optional<std::size_t> find_in(const std::string& text, const std::string& needle, std::size_t from,
                                   std::size_t stop, bool case_sensitive) {
    const Chars chars = chars_of(text);
    // Only the stop is cut down. The start is passed on as given, so a case can ask for a range
    // that starts behind its stop, such as 3 to 2, and expects nothing to be found there.
    return find_text(chars, chars_of(needle), from, std::min(stop, chars.size()), case_sensitive);
}

// The measure handed to replace_all. With it the room counts characters of the result: "bb bb bb"
// needs 8.
std::size_t each_one(CharsView chars) {
    return chars.size();
}

// Searches without regard to case throughout, so no replacement test covers the case-sensitive
// way. The text in the result stands for the range from the start to the stop only; what lies
// outside is left for the caller to keep.
ReplaceAll replace_in(const std::string& text, const std::string& needle, const std::string& replacement,
                      std::size_t from, std::size_t stop, std::size_t room) {
    const Chars chars = chars_of(text);
    return replace_all(chars, chars_of(needle), chars_of(replacement), from, std::min(stop, chars.size()),
                       false, room, &each_one);
}

struct FindCase {
    const char* name;
    std::string text;
    std::string needle;
    // A match has to lie wholly in the range, and the stop itself is outside it: the second "abc"
    // of "abc abc" covers 4 to 6, so it is found with stop 7 and not with stop 6.
    std::size_t from, stop;
    bool case_sensitive;
    std::size_t expected;  // kNotFound: not found
    // Listings show the case by its name.
    friend void PrintTo(const FindCase& c, std::ostream* os) { *os << c.name; }
};

// The cases run under the suite name Cases/Find, so the plain tests further down can use the name
// Find without this fixture.
class Find : public ::testing::TestWithParam<FindCase> {};

TEST_P(Find, FindsTheFirstMatchInTheRange) {
    const FindCase& c = GetParam();
    EXPECT_EQ(find_in(c.text, c.needle, c.from, c.stop, c.case_sensitive).value_or(kNotFound), c.expected);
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
                      FindCase{"FromPastStop", "abc", "a", 3, 2, false, kNotFound},
                      // A stand-in is one character, and its letter folds where Unicode pairs it.
                      FindCase{"StandInsCountOne", "¤20AC ¤201Ewort", "wort", 0, kNotFound, false, 3},
                      FindCase{"StandInLettersFold", "in ¤0141ÓD¤0179", "¤0142ód¤017A", 0, kNotFound, false,
                               3},
                      FindCase{"StandInsCaseSensitive", "¤017D ¤017E", "¤017E", 0, kNotFound, true, 2},
                      FindCase{"EmojiIsOneCharacter", "¤D83D¤DE00x", "x", 0, kNotFound, false, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The range and the expected text are counted differently: the range picks what may be replaced,
// while the expected text also holds the untouched parts before and after it.
struct ReplaceCase {
    const char* name;
    std::string text;
    std::string needle, replacement;
    std::size_t from, stop;
    std::string expected;  // the whole text afterwards
    // Zero also decides the expected outcome, NoMatch instead of Replaced.
    std::size_t matches;
    // Listings show the case by its name.
    friend void PrintTo(const ReplaceCase& c, std::ostream* os) { *os << c.name; }
};

// Cannot simply be called ReplaceAll like the plain tests below, as that is already the type of
// the result.
class ReplaceAllCases : public ::testing::TestWithParam<ReplaceCase> {};

// Puts the result back into the whole text and compares that, which also shows that nothing
// outside the range is lost. With "ab ab ab" and stop 5 the result is "X X"; it takes the place of
// the first five characters and gives "X X ab".
TEST_P(ReplaceAllCases, ReplacesEveryMatchInTheRange) {
    const ReplaceCase& c = GetParam();
    Chars whole = chars_of(c.text);
    // Cut down here as well as in replace_in, so that stop - c.from below is the true length of
    // the range even where the case gives kNotFound.
    std::size_t stop = std::min(c.stop, whole.size());
    // Room for 1048576 characters, far more than any case needs, so TooLong cannot come up here.
    ReplaceAll r = replace_in(c.text, c.needle, c.replacement, c.from, stop, 1 << 20);
    // Without a match the text stays as it was, which is what the NoMatch and EmptyNeedle cases
    // expect.
    if (r.outcome == ReplaceAll::Outcome::Replaced) whole.replace(c.from, stop - c.from, r.text);
    EXPECT_EQ(program_of(whole), c.expected);
    EXPECT_EQ(r.matches, c.matches);
    EXPECT_EQ(r.outcome, c.matches ? ReplaceAll::Outcome::Replaced : ReplaceAll::Outcome::NoMatch);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReplaceAllCases,
    ::testing::Values(
        ReplaceCase{"EveryMatchAnyCase", "Abc abc ABC", "abc", "x", 0, kNotFound, "x x x", 3},
        ReplaceCase{"NonOverlapping", "aaaaa", "aa", "b", 0, kNotFound, "bba", 2},
        ReplaceCase{"ReplacementHoldsTheNeedle", "a a", "a", "aa", 0, kNotFound, "aa aa", 2},
        ReplaceCase{"OnlyFromOn", "ab ab ab", "ab", "X", 1, kNotFound, "ab X X", 2},
        ReplaceCase{"OnlyUpToStop", "ab ab ab", "ab", "X", 0, 5, "X X ab", 2},
        ReplaceCase{"Umlauts", "Äpfel äpfel", "ÄPFEL", "Birnen", 0, kNotFound, "Birnen Birnen", 2},
        ReplaceCase{"ByNothing", "a-b-c", "-", "", 0, kNotFound, "abc", 2},
        ReplaceCase{"LineBreaks", "a\nb\nc", "\n", " ", 0, kNotFound, "a b c", 2},
        ReplaceCase{"NoMatch", "abc", "x", "y", 0, kNotFound, "abc", 0},
        ReplaceCase{"EmptyNeedle", "abc", "", "y", 0, kNotFound, "abc", 0},
        ReplaceCase{"StandIns", "1 EUR, 2 eur", "eur", "¤20AC", 0, kNotFound, "1 ¤20AC, 2 ¤20AC", 2}),
    [](const auto& info) { return std::string(info.param.name); });

// Matches at every place near the start, the end and the stop of long texts, with and without
// case.
TEST(Find, EveryPlaceInLongTexts) {
    // Needles of 1, 2, 12 and 41 characters. The second is written as two literals because "\x8eb"
    // would be read as one longer hex escape. The last repeats one letter forty times, so a search
    // starting one place late still meets 39 of them and the Z, but no match.
    const std::string needles[] = {"x",
                                   "\x8e"
                                   "b",
                                   "Zeichenkette", std::string(40, 'q') + "Z"};
    for (const std::string& needle : needles) {
        for (std::size_t size : {needle.size(), std::size_t{17}, std::size_t{64}, std::size_t{100}}) {
            // The sum on the left keeps a needle longer than the text out of the loop: 41
            // characters in a text of 17 give no round at all, where size - needle.size() would
            // wrap around to a huge number.
            for (std::size_t at = 0; at + needle.size() <= size; ++at) {
                std::string text(size, '.');
                text.replace(at, needle.size(), needle);
                std::string upper = text;
                for (char& ch : upper) {  // the case of every letter swapped
                    // ASCII letters differ from their other case in one bit: 'Z' is 0x5A and 'z'
                    // is 0x7A. The umlaut pair, 0x84 and 0x8E, does not follow that pattern and
                    // needs its own branch.
                    if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'))
                        ch = static_cast<char>(ch ^ 0x20);
                    else if (ch == '\x84' || ch == '\x8e')
                        ch = ch == '\x84' ? '\x8e' : '\x84';  // ä Ä
                }
                EXPECT_EQ(find_in(text, needle, 0, size, true).value_or(kNotFound), at)
                    << needle << " " << size;
                EXPECT_EQ(find_in(upper, needle, 0, size, false).value_or(kNotFound), at)
                    << needle << " " << size;
                // The range ends one character before the match does. For a needle of one
                // character at place 0 this is the empty range 0 to 0.
                EXPECT_EQ(find_in(text, needle, 0, at + needle.size() - 1, true).value_or(kNotFound),
                          kNotFound);
                // The range starts one character into the match. With a one-character needle at
                // the last place, start and stop are both the size, again an empty range.
                EXPECT_EQ(find_in(text, needle, at + 1, size, true).value_or(kNotFound), kNotFound);
            }
        }
    }
}

// Each false start is 13 characters long with its blank, so the real match begins at 200 * 13 =
// 2600. It is in capitals and the needle is not, so it is found only by folding.
TEST(Find, CandidatesThatFailStillLetLaterMatchesBeFound) {
    std::string text;
    for (int i = 0; i < 200; ++i) text += "Zeichenkettx ";  // first and last bytes fit, the middle not
    text += "ZEICHENKETTE";
    EXPECT_EQ(find_in(text, "zeichenkette", 0, text.size(), false).value_or(kNotFound), 200u * 13u);
}

// The end is a place in the new text: the second "1234" covers 9 to 12, which gives 13, while the
// match it replaces ended at 9 in the old text. The range starts at 0 here, so counting from the
// range or from the text comes to the same.
TEST(ReplaceAll, LastEndIsBehindTheLastReplacement) {
    ReplaceAll r = replace_in("x ab y ab z", "ab", "1234", 0, 11, 100);
    EXPECT_EQ(r.text, U"x 1234 y 1234 z");
    EXPECT_EQ(r.last_end, 13u);
}

// The result "bb bb bb" has 8 characters: a room of exactly 8 is enough, 7 is not. A refusal
// leaves neither a partly replaced text nor a count of matches. In the last check "bb tail" has 7
// characters against a room of 6.
TEST(ReplaceAll, ResultPastTheRoomIsRefusedWhole) {
    ReplaceAll fits = replace_in("a a a", "a", "bb", 0, 5, 8);
    EXPECT_EQ(fits.outcome, ReplaceAll::Outcome::Replaced);
    ReplaceAll refused = replace_in("a a a", "a", "bb", 0, 5, 7);
    EXPECT_EQ(refused.outcome, ReplaceAll::Outcome::TooLong);
    EXPECT_TRUE(refused.text.empty());
    EXPECT_EQ(refused.matches, 0u);
    // The text after the last match counts as well.
    EXPECT_EQ(replace_in("a tail", "a", "bb", 0, 6, 6).outcome, ReplaceAll::Outcome::TooLong);
}

// Needle and replacement both have four letters, and each byte of this text is one character, so
// the sizes before and after must agree. A line is 49 characters long with its break, hence the
// substr at the end, which also shows that the spelling in capitals was replaced.
TEST(ReplaceAll, ThousandsOfMatchesInALargeText) {
    std::string text;
    for (int i = 0; i < 1000; ++i) text += "Zeile mit Text und noch mehr Text, TEXT überall.\n";
    ReplaceAll r = replace_in(text, "text", "Wort", 0, text.size(), 1 << 20);
    EXPECT_EQ(r.matches, 3000u);
    EXPECT_EQ(r.text.size(), text.size());
    EXPECT_EQ(r.text.find(U"Text"), Chars::npos);
    EXPECT_EQ(program_of(r.text.substr(0, 49)), "Zeile mit Wort und noch mehr Wort, Wort überall.\n");
}

}  // namespace
}  // namespace pm::mle
