// The edit control's text: a gap buffer of characters (any character, one element each, so that
// a position counts characters) with an index of line starts, and the line end of each line
// break, that every insertion and removal keeps up to date.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "pm/mle/line_end.h"

namespace pm::mle {

using Chars = std::u32string;
using CharsView = std::u32string_view;

// Two pieces of text that together form one range (the gap may lie between them).
struct TextPieces {
    CharsView first;
    CharsView second;
    std::size_t size() const { return first.size() + second.size(); }
};

class TextBuffer {
public:
    TextBuffer();

    std::size_t size() const { return capacity_ - gap_size(); }
    // The length of the text in UTF-8, kept with every change.
    std::size_t utf8_size() const { return utf8_size_; }
    bool empty() const { return size() == 0; }
    char32_t at(std::size_t pos) const { return pos < gap_begin_ ? buffer_[pos] : buffer_[pos + gap_size()]; }
    char32_t operator[](std::size_t pos) const { return at(pos); }

    // Lines are separated by '\n'; there is always at least one line.
    std::size_t line_count() const { return line_starts_.size(); }
    std::size_t line_start(std::size_t line) const { return line_starts_[line]; }
    // Position of the line's '\n', or the end of the text for the last line.
    std::size_t line_end(std::size_t line) const {
        return line + 1 < line_starts_.size() ? line_starts_[line + 1] - 1 : size();
    }
    std::size_t line_length(std::size_t line) const { return line_end(line) - line_start(line); }
    // The line that holds a position (0 to size()).
    std::size_t line_of(std::size_t pos) const;

    // The line end of the line break that ends a line (any line but the last).
    LineEnd line_end_kind(std::size_t line) const { return line_ends_[line]; }
    // The line ends of the line breaks in [pos, pos + count), in order.
    std::vector<LineEnd> line_ends(std::size_t pos, std::size_t count) const;
    // How many of the line breaks in [pos, pos + count) are CR LF.
    std::size_t crlf_count(std::size_t pos, std::size_t count) const;

    // Room for up to `most` characters at pos, for the characters of an insertion at pos to be
    // written into before insert takes them from there without a copy. The text stays as it is
    // until then; what is written is forgotten at the next other change.
    std::span<char32_t> room_at(std::size_t pos, std::size_t most);
    void insert(std::size_t pos, CharsView chars, LineEnds ends = {});
    void erase(std::size_t pos, std::size_t count);
    void replace(std::size_t pos, std::size_t count, CharsView chars, LineEnds ends = {});
    void assign(CharsView chars, LineEnds ends = {});

    Chars copy(std::size_t pos, std::size_t count) const;
    TextPieces pieces(std::size_t pos, std::size_t count) const;
    // The whole text in one piece; moves the gap to the end.
    CharsView contiguous();

private:
    std::size_t gap_size() const { return gap_end_ - gap_begin_; }
    void move_gap(std::size_t pos);
    void reserve_gap(std::size_t needed);

    // The text before the gap, the gap, the text after it; the gap's contents are never read.
    std::unique_ptr<char32_t[]> buffer_;
    std::size_t capacity_ = 0;
    std::size_t gap_begin_ = 0;
    std::size_t gap_end_ = 0;
    std::vector<std::uint32_t> line_starts_;
    // line_ends_[k] is the line end of the line break that ends line k.
    std::vector<LineEnd> line_ends_;
    std::size_t utf8_size_ = 0;
};

// Whether the characters hold ch.
bool holds(CharsView chars, char32_t ch);

// The length of characters in UTF-8 (a byte that is not UTF-8 counts as the one byte it is).
std::size_t utf8_length(CharsView chars);

}  // namespace pm::mle
