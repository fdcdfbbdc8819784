// The gap buffer and its line index, checked against a plain string after every edit.
#include "pm/mle/text_buffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "tests/mle/text_buffer_of.h"

namespace pm::mle {
namespace {

// The expected line index, worked out from scratch. Each break starts a line right behind it, even
// at the end of the text: "a\n" gives 0 and 2, the second being an empty last line. There is thus
// one line more than there are breaks.
std::vector<std::size_t> line_starts_of(const std::string& s) {
    std::vector<std::size_t> starts{0};
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i] == '\n') starts.push_back(i + 1);
    return starts;
}

void expect_same(const TextBuffer& buffer, const std::string& model) {
    ASSERT_EQ(buffer.size(), model.size());
    ASSERT_EQ(program_of(buffer.copy(0, buffer.size())), model);
    std::vector<std::size_t> starts = line_starts_of(model);
    ASSERT_EQ(buffer.line_count(), starts.size());
    for (std::size_t line = 0; line < starts.size(); ++line) {
        ASSERT_EQ(buffer.line_start(line), starts[line]) << "line " << line;
        // A line ends before its break, the last one at the end of the text: in "ab\ncd" the ends
        // are 2 and 5.
        std::size_t end = line + 1 < starts.size() ? starts[line + 1] - 1 : model.size();
        ASSERT_EQ(buffer.line_end(line), end) << "line " << line;
    }
    for (std::size_t pos = 0; pos <= model.size(); ++pos) {
        std::size_t line = 0;
        while (line + 1 < starts.size() && starts[line + 1] <= pos) ++line;
        ASSERT_EQ(buffer.line_of(pos), line) << "pos " << pos;
    }
}

TEST(TextBuffer, EmptyTextHasOneEmptyLine) {
    TextBuffer buffer;
    EXPECT_EQ(buffer.size(), 0u);
    EXPECT_EQ(buffer.line_count(), 1u);
    EXPECT_EQ(buffer.line_start(0), 0u);
    EXPECT_EQ(buffer.line_end(0), 0u);
    EXPECT_EQ(buffer.line_of(0), 0u);
}

struct EditCase {
    const char* name;
    std::string initial;
    std::size_t pos;
    // A count of characters from pos on, not an end position.
    std::size_t erase;
    std::string insert;
    // Listings show the case by its name.
    friend void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }
};

class TextBufferEdits : public ::testing::TestWithParam<EditCase> {};

// The check before the edit tells a wrong index made by assign from one made by replace.
TEST_P(TextBufferEdits, MatchesAPlainString) {
    const EditCase& c = GetParam();
    TextBuffer buffer;
    buffer.assign(chars_of(c.initial));
    expect_same(buffer, c.initial);
    std::string model = c.initial;
    model.replace(c.pos, c.erase, c.insert);
    buffer.replace(c.pos, c.erase, chars_of(c.insert));
    expect_same(buffer, model);
}

// In ReplaceAcrossLines, for example, 7 characters from place 2 take away "e\ntwo\nt", two breaks
// with them, and the new text brings two others: "onX\nY\nZhree".
INSTANTIATE_TEST_SUITE_P(Cases, TextBufferEdits,
                         ::testing::Values(EditCase{"IntoEmpty", "", 0, 0, "a\nb"},
                                           EditCase{"BreakAtStart", "abc\ndef", 0, 0, "\n"},
                                           EditCase{"BreakAtEnd", "abc\ndef", 7, 0, "\n"},
                                           EditCase{"BreakBeforeBreak", "abc\ndef", 3, 0, "\n"},
                                           EditCase{"BreakAfterBreak", "abc\ndef", 4, 0, "\n\n"},
                                           EditCase{"JoinLines", "abc\ndef\nghi", 3, 1, ""},
                                           EditCase{"EraseSeveralLines", "a\nb\nc\nd\ne", 1, 6, ""},
                                           EditCase{"EraseEverything", "a\nb\n", 0, 4, ""},
                                           EditCase{"ReplaceAcrossLines", "one\ntwo\nthree", 2, 7, "X\nY\nZ"},
                                           EditCase{"OnlyBreaks", "\n\n\n", 1, 1, "\n\n"},
                                           EditCase{"LongInsertGrowsTheGap", "x\ny", 1, 0,
                                                    std::string(20000, 'q') + "\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A model of text with line ends: '\n' stands for a CR LF line break and '\v' for a lone LF.
constexpr char kLfBreak = '\v';

// Gives the text as the buffer holds it, where both kinds of break are the same character. One
// byte replaces one byte, so places in the model and in the text agree.
std::string text_of(std::string model) {
    std::replace(model.begin(), model.end(), kLfBreak, '\n');
    return model;
}

// One entry for each break, in the order of the text: "a\nb\v" gives CrLf, Lf.
std::vector<LineEnd> line_ends_of(std::string_view model) {
    std::vector<LineEnd> ends;
    for (char ch : model)
        if (ch == '\n' || ch == kLfBreak) ends.push_back(ch == '\n' ? LineEnd::CrLf : LineEnd::Lf);
    return ends;
}

// The fixed seed and the plain remainders repeat the same 400 steps in each run, so a step number
// in a failure message can be reached again.
TEST(TextBuffer, SeededEditSequenceKeepsTextIndexAndLineEndsRight) {
    std::mt19937 rng(1234);
    TextBuffer buffer;
    std::string model;
    const std::string alphabet = "ab \n\v\x84\x81";
    for (int step = 0; step < 400; ++step) {
        // The place may be the size itself, which appends.
        std::size_t pos = model.empty() ? 0 : rng() % (model.size() + 1);
        // About one step in three erases. At the end of the text there is nothing to erase, so
        // such a step inserts instead; this also covers the empty model.
        if (rng() % 3 == 0 && pos < model.size()) {
            // Between 1 and 40 characters, but never past the end: the place is before the end
            // here, so the divisor is at least 1.
            std::size_t count = rng() % std::min<std::size_t>(model.size() - pos, 40) + 1;
            // Has to come before the erase, while the model still holds the range.
            ASSERT_EQ(buffer.line_ends(pos, count), line_ends_of(model.substr(pos, count)))
                << "step " << step;
            model.erase(pos, count);
            buffer.erase(pos, count);
        } else {
            std::string add;
            for (std::size_t n = rng() % 30 + 1; n > 0; --n) add += alphabet[rng() % alphabet.size()];
            // Some line ends listed, the rest all of one kind.
            std::vector<LineEnd> listed = line_ends_of(add);
            const LineEnd others = rng() % 2 ? LineEnd::Lf : LineEnd::CrLf;
            // Keeps a random number of entries from the front, from none to all of them.
            listed.resize(listed.empty() ? 0 : rng() % (listed.size() + 1));
            std::size_t index = 0;
            // The model must show the line ends the buffer is expected to store, not those first
            // drawn. With "a\nb\v\n", one entry listed and Lf for the others, it becomes
            // "a\nb\v\v". The index moves on at breaks only.
            std::string marked = add;
            for (char& ch : marked)
                if ((ch == '\n' || ch == kLfBreak) && index++ >= listed.size())
                    ch = others == LineEnd::CrLf ? '\n' : kLfBreak;
            model.insert(pos, marked);
            buffer.insert(pos, chars_of(text_of(add)), {others, listed});
        }
        // Ends the test at the first wrong step, as later ones would only build on it. The text
        // alone cannot show a wrong kind of line end, which the two checks after this one look at.
        ASSERT_NO_FATAL_FAILURE(expect_same(buffer, text_of(model))) << "step " << step;
        ASSERT_EQ(buffer.line_ends(0, buffer.size()), line_ends_of(model)) << "step " << step;
        ASSERT_EQ(buffer.crlf_count(0, buffer.size()),
                  static_cast<std::size_t>(std::count(model.begin(), model.end(), '\n')));
    }
}

TEST(TextBuffer, PiecesAroundTheGapFormTheRange) {
    TextBuffer buffer;
    buffer.assign(U"hello world");
    buffer.insert(5, U",");  // the gap now follows the comma
    // The second argument is a count: 8 characters from place 2. The comma is at 5, so the gap
    // splits them into "llo," and " wor", and the second piece cannot be empty.
    TextPieces p = buffer.pieces(2, 8);
    EXPECT_EQ(Chars(p.first) + Chars(p.second), U"llo, wor");
    EXPECT_FALSE(p.second.empty());
    EXPECT_EQ(buffer.contiguous(), U"hello, world");
    EXPECT_EQ(buffer.at(5), U',');
}

// Each character is one place, whatever its UTF-8 length, which the buffer keeps as well.
TEST(TextBuffer, KeepsTheLengthInUtf8) {
    TextBuffer buffer;
    buffer.assign(U"a€ü\U0001F600");
    EXPECT_EQ(buffer.size(), 4u);
    // One byte for the a, three for the euro sign, two for the ü and four for the emoji. Erasing
    // the euro sign leaves 7, and the two bytes of "Ł" and one of the break bring it back to 10.
    EXPECT_EQ(buffer.utf8_size(), 10u);
    buffer.erase(1, 1);
    EXPECT_EQ(buffer.utf8_size(), 7u);
    buffer.insert(0, U"Ł\n");
    EXPECT_EQ(buffer.utf8_size(), 10u);
    buffer.replace(0, buffer.size(), U"x");
    EXPECT_EQ(buffer.utf8_size(), 1u);
}

}  // namespace
}  // namespace pm::mle
