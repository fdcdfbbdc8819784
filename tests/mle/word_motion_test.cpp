// Word boundaries for Ctrl+arrows and double clicks.
#include "pm/mle/word_motion.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/mle/text_buffer_of.h"

namespace pm::mle {
namespace {

// Walks positions in two short texts through previous_word_start, next_word_start and word_at and
// compares the byte offsets they answer.
struct MotionCase {
    std::size_t from;
    std::size_t previous;
    std::size_t next;
};

// "Grüße, an  alle\nZeilen" (code page 850: one byte per letter)
TEST(WordMotion, MovesBetweenWordStarts) {
    const TextBuffer b = buffer_of("Grüße, an  alle\nZeilen");
    // The comma at 5 and the blank at 6 start no word, so the next start from 0 is 7. At either
    // end the position stays put: 0 has no earlier start, and 22 is the end of the text.
    const MotionCase cases[] = {
        {0, 0, 7},   {2, 0, 7},    {5, 0, 7},    {7, 0, 11},   {8, 7, 11},
        {11, 7, 16}, {15, 11, 16}, {16, 11, 22}, {22, 16, 22},
    };
    for (const MotionCase& c : cases) {
        EXPECT_EQ(previous_word_start(b, c.from), c.previous) << "from " << c.from;
        EXPECT_EQ(next_word_start(b, c.from), c.next) << "from " << c.from;
    }
}

TEST(WordMotion, WordAtAPosition) {
    const TextBuffer b = buffer_of("Grüße, an\nalle");
    // The comma gives a range of one byte, 5 to 6, while the line end at 9 and the end of the text
    // at 14 give empty ranges.
    struct {
        std::size_t pos, begin, end;
    } cases[] = {{0, 0, 5}, {3, 0, 5}, {5, 5, 6},    {6, 6, 7},
                 {8, 7, 9}, {9, 9, 9}, {12, 10, 14}, {14, 14, 14}};
    for (const auto& c : cases) {
        WordRange r = word_at(b, c.pos);
        EXPECT_EQ(r.begin, c.begin) << "pos " << c.pos;
        EXPECT_EQ(r.end, c.end) << "pos " << c.pos;
    }
}

}  // namespace
}  // namespace pm::mle
