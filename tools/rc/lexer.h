// Splits a resource script into words, numbers, texts and marks, each with its line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/common/diagnostics.h"

namespace rc {

enum class TokenKind { Word, Number, Text, Mark, End };

struct Token {
    TokenKind kind = TokenKind::End;
    std::string text;         // a word, a mark ("{", "}", "|", "->"), or a text in code page 850
    std::int64_t number = 0;  // a number or a character ('f' is 0x66)
    Location where;
};

// Texts are converted from UTF-8 to code page 850; a character code page 850 lacks is an error.
std::vector<Token> tokenize(const std::string& source, const std::string& file_name);

}  // namespace rc
