// Letters of code page 850: case folding for searches that ignore case, and word characters.
#pragma once

#include <array>
#include <cstdint>

namespace pm {

using ByteTable = std::array<std::uint8_t, 256>;

// Maps every byte to itself except capital letters, which map to their small letters
// (A-Z, Ä, Ö, Ü, É, Ç, ... ); letters without a partner in the code page map to themselves.
const ByteTable& fold_table();
// Maps every byte to itself.
const ByteTable& identity_table();
// Maps each letter that has a partner to that partner (Ä to ä and ä to Ä), every other byte
// to itself.
const ByteTable& other_case_table();

inline std::uint8_t fold_case(std::uint8_t ch) {
    return fold_table()[ch];
}

// A letter or digit of code page 850: the characters that make up a word.
bool is_word_char(std::uint8_t ch);

// Whether two code page 850 characters are the same without regard to case (ö and Ö alike): a
// typed key and a mnemonic or an accelerator's character.
bool same_character_ignoring_case(std::uint8_t a, std::uint8_t b);

}  // namespace pm
