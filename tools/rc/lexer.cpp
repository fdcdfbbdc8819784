// The resource script's lexer.
#include "tools/rc/lexer.h"

#include <cctype>

#include "tools/common/utf8_to_cp850.h"
#include "tools/rc/defines.h"

namespace rc {
namespace {

// The cast matters: passing a negative char to isalnum is undefined behaviour.
bool is_word_char(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// Makes one forward pass with a single position. Between tokens it skips blanks and comments, then
// next() picks a reader by the first character or two. The line number moves only while skipping,
// which is enough because no token may contain a line break.
class Lexer {
public:
    Lexer(const std::string& source, const std::string& file) : src_(source), where_{file, 1} {}

    std::vector<Token> run() {
        std::vector<Token> tokens;
        while (true) {
            skip_space_and_comments();
            if (pos_ >= src_.size()) break;
            tokens.push_back(next());
        }
        // The closing End token is there even for an empty script, so the parser can look at the
        // current token without testing for the end of the list.
        tokens.push_back(Token{TokenKind::End, "end of file", 0, where_});
        return tokens;
    }

private:
    void skip_space_and_comments() {
        while (pos_ < src_.size()) {
            char c = src_[pos_];
            // A comment stops in front of its line break, so the break comes through here and is
            // counted.
            if (c == '\n') {
                ++where_.line;
                ++pos_;
            } else if (std::isspace(static_cast<unsigned char>(c))) {
                ++pos_;
            } else if (c == '#') {
                while (pos_ < src_.size() && src_[pos_] != '\n') ++pos_;
            } else {
                break;
            }
        }
    }

    Token next() {
        char c = src_[pos_];
        if (c == '"') return text();
        if (c == '\'') return character();
        if (c == '-' && pos_ + 1 < src_.size() && src_[pos_ + 1] == '>') {
            pos_ += 2;
            return Token{TokenKind::Mark, "->", 0, where_};
        }
        // Must come before the word test, since digits are word characters too and 12 would
        // otherwise become a Word. A minus sign belongs to the number only when a digit follows it
        // directly.
        if (std::isdigit(static_cast<unsigned char>(c)) ||
            (c == '-' && pos_ + 1 < src_.size() && std::isdigit(static_cast<unsigned char>(src_[pos_ + 1]))))
            return number();
        if (is_word_char(c)) {
            std::size_t start = pos_;
            while (pos_ < src_.size() && is_word_char(src_[pos_])) ++pos_;
            return Token{TokenKind::Word, src_.substr(start, pos_ - start), 0, where_};
        }
        if (c == '{' || c == '}' || c == '|') {
            ++pos_;
            return Token{TokenKind::Mark, std::string(1, c), 0, where_};
        }
        fail(where_, std::string("unexpected character '") + c + "'");
    }

    // Takes the first character, which may be the minus sign, and then every word character, so
    // 0x1F stays in one piece and 12ab is handed over whole to be judged as one literal.
    Token number() {
        std::size_t start = pos_++;
        while (pos_ < src_.size() && is_word_char(src_[pos_])) ++pos_;
        std::string literal = src_.substr(start, pos_ - start);
        auto value = parse_integer_literal(literal);
        if (!value) fail(where_, "bad number " + literal);
        return Token{TokenKind::Number, literal, *value, where_};
    }

    // Reads the character after a backslash.
    char escape() {
        if (pos_ >= src_.size()) fail(where_, "unterminated text");
        switch (src_[pos_++]) {
            case 't':
                return '\t';
            case 'n':
                return '\n';
            case '\\':
                return '\\';
            case '"':
                return '"';
            case '\'':
                return '\'';
            default:
                fail(where_, "unknown escape in text");
        }
    }

    // Errors are reported at the opening quote. An escaped quote does not end the text, because
    // escape() consumes it before the loop sees it again.
    Token text() {
        Location start = where_;
        ++pos_;
        std::string utf8;
        while (true) {
            if (pos_ >= src_.size() || src_[pos_] == '\n') fail(start, "unterminated text");
            char c = src_[pos_++];
            if (c == '"') break;
            utf8.push_back(c == '\\' ? escape() : c);
        }
        return Token{TokenKind::Text, tools::utf8_to_cp850(utf8, start), 0, start};
    }

    // Gives a Number token, so the parser accepts 'f' wherever it accepts 102.
    Token character() {
        Location start = where_;
        ++pos_;
        std::string utf8;
        while (pos_ < src_.size() && src_[pos_] != '\'' && src_[pos_] != '\n') {
            char c = src_[pos_++];
            utf8.push_back(c == '\\' ? escape() : c);
        }
        if (pos_ >= src_.size() || src_[pos_] != '\'') fail(start, "unterminated character");
        ++pos_;
        std::string bytes = tools::utf8_to_cp850(utf8, start);
        // Counted after conversion: ü is two bytes in UTF-8 but one in code page 850, so it
        // passes. An empty constant fails here.
        if (bytes.size() != 1) fail(start, "a character constant holds exactly one character");
        // Going through unsigned char keeps ü at 129 instead of a negative number.
        return Token{TokenKind::Number, bytes, static_cast<unsigned char>(bytes[0]), start};
    }

    // Only a reference, so the source text must outlive the lexer. The tokens hold their own
    // strings.
    const std::string& src_;
    std::size_t pos_ = 0;
    Location where_;
};

}  // namespace

std::vector<Token> tokenize(const std::string& source, const std::string& file_name) {
    return Lexer(source, file_name).run();
}

}  // namespace rc
