// Gap buffer and line-start index of the edit control's text.
#include "pm/mle/text_buffer.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <iterator>

#include "pm/formats/stand_in.h"

namespace pm::mle {
namespace {

// Keeps the text in one vector with a movable hole at [gap_begin_, gap_end_), so that edits close
// to the previous one copy few bytes. Positions count text only; bytes from gap_begin_ on lie
// gap_size() further back in the vector. insert and erase bring the gap to the edit, change the
// bytes and then repair the line index. line_starts_ stays sorted and begins with 0, and
// line_ends_ has one entry less, as the last line has no break.
constexpr std::size_t kMinGap = 4096;

// Characters are looked through in blocks of this many, each block tested at once.
constexpr std::size_t kBlock = 16;

bool block_holds(const char32_t* block, char32_t ch) {
    bool any = false;
    for (std::size_t i = 0; i < kBlock; ++i) any |= block[i] == ch;
    return any;
}

// Writes the position after every '\n' in chars, counted from base, to out. Blocks without a
// line break, most of them, are passed over with one test each.
template <class Out>
void write_line_starts(CharsView chars, std::size_t base, Out out) {
    const auto write_breaks = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i)
            if (chars[i] == U'\n') *out++ = static_cast<std::uint32_t>(base + i + 1);
    };
    std::size_t block = 0;
    for (; block + kBlock <= chars.size(); block += kBlock)
        if (block_holds(chars.data() + block, U'\n')) write_breaks(block, block + kBlock);
    write_breaks(block, chars.size());
}

// Inserts the line ends of `breaks` new line breaks at `at`: the listed ones, then the others.
void insert_line_ends(std::vector<LineEnd>& line_ends, std::size_t at, std::size_t breaks, LineEnds ends) {
    // With 3 breaks and 1 listed end, the listed one goes in first and ends.others fills the other
    // 2; listed ends beyond the number of breaks are ignored.
    const std::size_t listed = std::min(breaks, ends.listed.size());
    auto it = line_ends.begin() + static_cast<std::ptrdiff_t>(at);
    // The insertion may reallocate line_ends, so the second one has to go on from the returned
    // iterator.
    it = line_ends.insert(it, ends.listed.begin(), ends.listed.begin() + static_cast<std::ptrdiff_t>(listed));
    line_ends.insert(it + static_cast<std::ptrdiff_t>(listed), breaks - listed, ends.others);
}

}  // namespace

bool holds(CharsView chars, char32_t ch) {
    std::size_t block = 0;
    for (; block + kBlock <= chars.size(); block += kBlock)
        if (block_holds(chars.data() + block, ch)) return true;
    return chars.substr(block).find(ch) != CharsView::npos;
}

std::size_t utf8_length(CharsView chars) {
    // A raw byte's character lies where UTF-8 takes three bytes; it counts as its one byte.
    static_assert(kRawByteBase + 0x80 >= 0x800 && kRawByteBase + 0xFF < 0x10000);
    // Counted in 32 bits a block at a time, which takes four characters to a step.
    constexpr std::size_t kCountBlock = std::size_t{1} << 24;
    std::size_t length = chars.size();
    for (std::size_t block = 0; block < chars.size(); block += kCountBlock) {
        std::uint32_t more = 0;
        for (char32_t ch : chars.substr(block, kCountBlock))
            more += std::uint32_t{ch >= 0x80} + (ch >= 0x800) + (ch >= 0x10000) - 2 * is_raw_byte_char(ch);
        length += more;
    }
    return length;
}

// An empty text is already one line, while buffer_ stays without storage until the first insertion
// or assign.
TextBuffer::TextBuffer() : line_starts_{0} {}

std::size_t TextBuffer::line_of(std::size_t pos) const {
    // Finds the first start beyond pos; the line before it holds pos. With starts {0, 4, 9}, pos 4
    // gives 2 - 1 = 1. The leading 0 keeps the subtraction from wrapping.
    auto it = std::upper_bound(line_starts_.begin(), line_starts_.end(), static_cast<std::uint32_t>(pos));
    return static_cast<std::size_t>(it - line_starts_.begin()) - 1;
}

void TextBuffer::move_gap(std::size_t pos) {
    char32_t* data = buffer_.get();
    if (pos < gap_begin_) {
        std::size_t n = gap_begin_ - pos;
        std::memmove(data + gap_end_ - n, data + pos, n * sizeof(char32_t));
        gap_begin_ -= n;
        gap_end_ -= n;
    } else if (pos > gap_begin_) {
        std::size_t n = pos - gap_begin_;
        std::memmove(data + gap_begin_, data + gap_end_, n * sizeof(char32_t));
        gap_begin_ += n;
        gap_end_ += n;
    }
}

void TextBuffer::reserve_gap(std::size_t needed) {
    if (gap_size() >= needed) return;
    std::size_t text = size();
    std::size_t capacity = std::max(capacity_ * 2, text + needed + kMinGap);
    // Left as it comes: only the text is copied in, and the gap's pages stay untouched until
    // characters are written there.
    auto grown = std::make_unique_for_overwrite<char32_t[]>(capacity);
    std::size_t tail = capacity_ - gap_end_;
    std::copy_n(buffer_.get(), gap_begin_, grown.get());
    std::copy_n(buffer_.get() + gap_end_, tail, grown.get() + (capacity - tail));
    gap_end_ = capacity - tail;
    capacity_ = capacity;
    buffer_ = std::move(grown);
}

std::vector<LineEnd> TextBuffer::line_ends(std::size_t pos, std::size_t count) const {
    const auto first = static_cast<std::ptrdiff_t>(line_of(pos));
    const auto last = static_cast<std::ptrdiff_t>(line_of(pos + count));
    return {line_ends_.begin() + first, line_ends_.begin() + last};
}

std::size_t TextBuffer::crlf_count(std::size_t pos, std::size_t count) const {
    const auto first = static_cast<std::ptrdiff_t>(line_of(pos));
    const auto last = static_cast<std::ptrdiff_t>(line_of(pos + count));
    return static_cast<std::size_t>(
        std::count(line_ends_.begin() + first, line_ends_.begin() + last, LineEnd::CrLf));
}

std::span<char32_t> TextBuffer::room_at(std::size_t pos, std::size_t most) {
    assert(pos <= size());
    reserve_gap(most);
    move_gap(pos);
    return {buffer_.get() + gap_begin_, most};
}

void TextBuffer::insert(std::size_t pos, CharsView chars, LineEnds ends) {
    if (chars.empty()) return;
    char32_t* const room = room_at(pos, chars.size()).data();
    if (chars.data() != room) std::copy(chars.begin(), chars.end(), room);  // else written there
    gap_begin_ += chars.size();
    utf8_size_ += utf8_length(chars);

    // Later lines move by the inserted length; the inserted line breaks start new lines, which
    // are written behind the others and turned into their place.
    const std::size_t line = line_of(pos);
    const auto delta = static_cast<std::uint32_t>(chars.size());
    for (std::size_t i = line + 1; i < line_starts_.size(); ++i) line_starts_[i] += delta;
    const std::size_t lines = line_starts_.size();
    write_line_starts(chars, pos, std::back_inserter(line_starts_));
    const std::size_t breaks = line_starts_.size() - lines;
    if (breaks > 0) {
        std::rotate(line_starts_.begin() + static_cast<std::ptrdiff_t>(line + 1),
                    line_starts_.begin() + static_cast<std::ptrdiff_t>(lines), line_starts_.end());
        insert_line_ends(line_ends_, line, breaks, ends);
    }
}

void TextBuffer::erase(std::size_t pos, std::size_t count) {
    assert(pos + count <= size());
    if (count == 0) return;
    const TextPieces removed = pieces(pos, count);
    utf8_size_ -= utf8_length(removed.first) + utf8_length(removed.second);
    // The gap grows over the removed characters from whichever side of them it is nearer.
    const std::size_t end = pos + count;
    const std::size_t to_start = gap_begin_ > pos ? gap_begin_ - pos : pos - gap_begin_;
    const std::size_t to_end = gap_begin_ > end ? gap_begin_ - end : end - gap_begin_;
    if (to_end < to_start) {
        move_gap(end);
        gap_begin_ -= count;
    } else {
        move_gap(pos);
        gap_end_ += count;
    }

    // Lines that started inside (pos, pos + count] lost their line break.
    auto lo = std::upper_bound(line_starts_.begin(), line_starts_.end(), static_cast<std::uint32_t>(pos));
    auto hi = std::upper_bound(lo, line_starts_.end(), static_cast<std::uint32_t>(pos + count));
    auto delta = static_cast<std::uint32_t>(count);
    for (auto it = hi; it != line_starts_.end(); ++it) *it -= delta;
    // The line break before line start i ends line i - 1.
    const auto first_break = line_ends_.begin() + (lo - line_starts_.begin() - 1);
    line_ends_.erase(first_break, first_break + (hi - lo));
    line_starts_.erase(lo, hi);
}

void TextBuffer::replace(std::size_t pos, std::size_t count, CharsView chars, LineEnds ends) {
    erase(pos, count);
    insert(pos, chars, ends);
}

void TextBuffer::assign(CharsView chars, LineEnds ends) {
    capacity_ = chars.size() + kMinGap;
    buffer_ = std::make_unique_for_overwrite<char32_t[]>(capacity_);
    std::copy(chars.begin(), chars.end(), buffer_.get());
    gap_begin_ = chars.size();
    gap_end_ = capacity_;
    utf8_size_ = utf8_length(chars);
    line_starts_.assign(1, 0);
    write_line_starts(chars, 0, std::back_inserter(line_starts_));
    line_ends_.clear();
    insert_line_ends(line_ends_, 0, line_starts_.size() - 1, ends);
}

TextPieces TextBuffer::pieces(std::size_t pos, std::size_t count) const {
    assert(pos + count <= size());
    const char32_t* data = buffer_.get();
    std::size_t end = pos + count;
    if (end <= gap_begin_) return {{data + pos, count}, {}};
    if (pos >= gap_begin_) return {{data + pos + gap_size(), count}, {}};
    return {{data + pos, gap_begin_ - pos}, {data + gap_end_, end - gap_begin_}};
}

Chars TextBuffer::copy(std::size_t pos, std::size_t count) const {
    TextPieces p = pieces(pos, count);
    Chars out;
    out.reserve(count);
    out.append(p.first);
    out.append(p.second);
    return out;
}

CharsView TextBuffer::contiguous() {
    if (!buffer_) return {};
    move_gap(size());
    return {buffer_.get(), size()};
}

}  // namespace pm::mle
