// Case folding and word characters of every character: code page 850's tables for its own
// characters, the letter pairs of the Latin, Greek and Cyrillic blocks for the others.
#pragma once

namespace pm {

// The small letter of a capital (Ä to ä, Ł to ł, Ž to ž, Ω to ω); every other character itself.
char32_t fold_char(char32_t ch);

// A letter or digit: the characters that make up a word. Beyond code page 850 every character
// is one but punctuation, symbols, marks of the wide scripts, emoji and bytes that are not UTF-8.
bool is_word_character(char32_t ch);

}  // namespace pm
