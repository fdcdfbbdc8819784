// Word boundaries in the edit control's text.
#include "pm/mle/word_motion.h"

#include "pm/formats/char_case.h"

namespace pm::mle {
namespace {

// Finds word boundaries by stepping one character at a time, with is_word_character deciding what
// belongs to a word. Backward loops test the character at pos - 1 and forward loops the one at
// pos, each after its bounds check, so a walk ends at 0 or at the text's size.
bool word_char_at(const TextBuffer& text, std::size_t pos) {
    return is_word_character(text.at(pos));
}

}  // namespace

std::size_t previous_word_start(const TextBuffer& text, std::size_t pos) {
    while (pos > 0 && !word_char_at(text, pos - 1)) --pos;
    while (pos > 0 && word_char_at(text, pos - 1)) --pos;
    return pos;
}

std::size_t next_word_start(const TextBuffer& text, std::size_t pos) {
    std::size_t size = text.size();
    while (pos < size && word_char_at(text, pos)) ++pos;
    while (pos < size && !word_char_at(text, pos)) ++pos;
    return pos;
}

WordRange word_at(const TextBuffer& text, std::size_t pos) {
    if (pos >= text.size() || text.at(pos) == '\n') return {pos, pos};
    if (!word_char_at(text, pos)) return {pos, pos + 1};
    // Starts empty at pos and grows both ways; the character at pos is known to be a word
    // character, so the range is never empty.
    WordRange range{pos, pos};
    while (range.begin > 0 && word_char_at(text, range.begin - 1)) --range.begin;
    while (range.end < text.size() && word_char_at(text, range.end)) ++range.end;
    return range;
}

}  // namespace pm::mle
