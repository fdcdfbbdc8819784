// The code page 850 form of a C++ source: a scan over comments, numbers, names and literals.
#include "tools/cp850_literals/literals.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "pm/formats/cp850.h"
#include "tools/common/diagnostics.h"

namespace cp850_literals {
namespace {

bool is_name_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}
bool is_beyond_ascii(char c) {
    return static_cast<unsigned char>(c) >= 0x80;
}

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The octal escape of a byte: always three digits, so that a digit after it stays a character.
std::string octal_escape(std::uint8_t byte) {
    return {'\\', static_cast<char>('0' + (byte >> 6)), static_cast<char>('0' + ((byte >> 3) & 7)),
            static_cast<char>('0' + (byte & 7))};
}

class Converter {
public:
    Converter(std::string_view source, const std::string& file) : in_(source), file_(file) {}

    std::string run() {
        while (pos_ < in_.size()) step();
        return std::move(out_);
    }

private:
    char at(std::size_t offset = 0) const { return pos_ + offset < in_.size() ? in_[pos_ + offset] : '\0'; }

    // Copies `count` characters as they stand, counting lines.
    void copy(std::size_t count = 1) {
        for (std::size_t i = 0; i < count && pos_ < in_.size(); ++i, ++pos_) {
            if (in_[pos_] == '\n') ++line_;
            out_ += in_[pos_];
        }
    }

    [[noreturn]] void fail(const std::string& message) const {
        tools::fail(tools::Location{file_, line_}, message);
    }

    void step() {
        const char c = at();
        if (c == '/' && at(1) == '/')
            line_comment();
        else if (c == '/' && at(1) == '*')
            block_comment();
        else if (is_digit(c) || (c == '.' && is_digit(at(1))))
            number();
        else if (is_name_char(c))
            name();
        else if (c == '"' || c == '\'')
            ordinary_literal(c);
        else
            copy();
    }

    void line_comment() {
        while (pos_ < in_.size() && at() != '\n') copy(at() == '\\' && at(1) == '\n' ? 2 : 1);
    }

    void block_comment() {
        copy(2);
        while (pos_ < in_.size() && !(at() == '*' && at(1) == '/')) copy();
        copy(2);
    }

    // A number with its digit separators, which are no character literals.
    void number() {
        copy();
        while (pos_ < in_.size()) {
            const char c = at();
            const bool exponent_sign = (c == '+' || c == '-') && (out_.back() == 'e' || out_.back() == 'E' ||
                                                                  out_.back() == 'p' || out_.back() == 'P');
            if (!exponent_sign && !is_name_char(c) && c != '.' && !(c == '\'' && is_name_char(at(1)))) break;
            copy();
        }
    }

    // A name, or the prefix of a literal: u8, u, U and L literals keep their characters; a raw
    // literal without another prefix is converted.
    void name() {
        const std::size_t start = pos_;
        while (is_name_char(at())) ++pos_;
        const std::string_view word = in_.substr(start, pos_ - start);
        pos_ = start;
        const char next = in_.size() > start + word.size() ? in_[start + word.size()] : '\0';
        const bool wide = word == "u8" || word == "u" || word == "U" || word == "L";
        const bool wide_raw = word == "u8R" || word == "uR" || word == "UR" || word == "LR";
        if ((wide || wide_raw || word == "R") && (next == '"' || (next == '\'' && wide))) {
            copy(word.size());
            if (wide_raw)
                raw_literal(false);
            else if (word == "R")
                raw_literal(true);
            else
                kept_literal(next);
            return;
        }
        copy(word.size());
    }

    // A literal copied as it stands, its escapes included.
    void kept_literal(char quote) {
        copy();
        while (pos_ < in_.size() && at() != quote && at() != '\n') copy(at() == '\\' ? 2 : 1);
        copy();
    }

    // An ordinary literal, its characters beyond ASCII and universal character names written
    // as code page 850 bytes.
    void ordinary_literal(char quote) {
        copy();
        while (pos_ < in_.size() && at() != quote && at() != '\n') {
            if (at() == '\\' && (at(1) == 'u' || at(1) == 'U'))
                universal_character_name();
            else if (at() == '\\')
                copy(2);
            else if (is_beyond_ascii(at()))
                encoded_character();
            else
                copy();
        }
        copy();
    }

    void universal_character_name() {
        const std::size_t digits = at(1) == 'u' ? 4 : 8;
        char32_t code_point = 0;
        for (std::size_t i = 0; i < digits; ++i) {
            const int value = hex_value(at(2 + i));
            if (value < 0) fail("incomplete universal character name");
            code_point = code_point * 16 + static_cast<char32_t>(value);
        }
        out_ += cp850_escape(code_point, std::string(in_.substr(pos_, 2 + digits)));
        pos_ += 2 + digits;
    }

    void encoded_character() {
        const pm::Utf8Step step = pm::decode_utf8(in_.substr(pos_));
        if (step.status != pm::Utf8Step::Status::Char) fail("a literal holds bytes that are no UTF-8");
        out_ += cp850_escape(step.code_point, std::string(in_.substr(pos_, step.length)));
        pos_ += step.length;
    }

    std::string cp850_escape(char32_t code_point, const std::string& written) const {
        const std::optional<std::uint8_t> byte = pm::unicode_to_cp850(code_point);
        if (!byte) fail("a literal holds '" + written + "', which code page 850 lacks");
        return octal_escape(*byte);
    }

    // A raw literal, positioned at its opening quote. One that is to be converted and holds a
    // character beyond ASCII becomes ordinary literals, one per line it spans, on those lines.
    void raw_literal(bool convert) {
        const std::size_t open = in_.find('(', pos_);
        if (open == std::string_view::npos) fail("a raw literal without its opening parenthesis");
        const std::string close = ")" + std::string(in_.substr(pos_ + 1, open - pos_ - 1)) + "\"";
        const std::size_t end = in_.find(close, open);
        if (end == std::string_view::npos) fail("a raw literal without its end");
        const std::string_view body = in_.substr(open + 1, end - open - 1);
        const bool plain = std::none_of(body.begin(), body.end(), [](char c) { return is_beyond_ascii(c); });
        if (!convert || plain) {
            copy(end + close.size() - pos_);
            return;
        }
        out_.pop_back();  // the R
        out_ += '"';
        for (pos_ = open + 1; pos_ < end;) {
            const char c = at();
            if (c == '\n') {
                out_ += "\\n\"\n\"";
                ++line_;
                ++pos_;
            } else if (is_beyond_ascii(c)) {
                encoded_character();
            } else {
                if (c == '\\' || c == '"') out_ += '\\';
                out_ += c;
                ++pos_;
            }
        }
        out_ += '"';
        pos_ = end + close.size();
    }

    std::string_view in_;
    const std::string& file_;
    std::size_t pos_ = 0;
    int line_ = 1;
    std::string out_;
};

}  // namespace

std::string convert_literals(std::string_view source, const std::string& file) {
    return Converter(source, file).run();
}

}  // namespace cp850_literals
