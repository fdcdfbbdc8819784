// Moving by words and finding the word at a position, for Ctrl+arrows and double clicks.
#pragma once

#include <cstddef>

#include "pm/mle/text_buffer.h"

namespace pm::mle {

// The start of the word before pos (Ctrl+Left): blanks and punctuation before pos are
// skipped, then the word's characters.
std::size_t previous_word_start(const TextBuffer& text, std::size_t pos);
// The start of the next word after pos (Ctrl+Right): the rest of the word at pos is
// skipped, then what lies between words.
std::size_t next_word_start(const TextBuffer& text, std::size_t pos);

struct WordRange {
    std::size_t begin = 0;
    std::size_t end = 0;
};
// The word that the character at pos belongs to; a character that is not part of a word
// makes a range of one (none at a line break or at the end of the text).
WordRange word_at(const TextBuffer& text, std::size_t pos);

}  // namespace pm::mle
