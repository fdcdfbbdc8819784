// Search by a filter on the first and last byte of the needle, sixteen places at a time, that
// leaves few places to compare in full; and the linear replace-all pass.
#include "pm/mle/search.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "pm/formats/cp850_case.h"

namespace pm::mle {
namespace {

// Sixteen bytes compared at once (the compiler's vector extension: SSE2 on x86-64).
using Bytes16 = std::uint8_t __attribute__((vector_size(16)));

Bytes16 load16(const char* p) {
    Bytes16 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

Bytes16 splat(std::uint8_t b) {
    return Bytes16{} + b;
}

// A prepared needle: its folded bytes, and both forms of its first and last byte.
class Pattern {
public:
    Pattern(std::string_view needle, bool case_sensitive)
        : table_(case_sensitive ? identity_table() : fold_table()), size_(needle.size()) {
        folded_.resize(size_);
        for (std::size_t i = 0; i < size_; ++i) folded_[i] = static_cast<char>(map(needle[i]));
        if (size_ == 0) return;
        const ByteTable& other = case_sensitive ? identity_table() : other_case_table();
        first_[0] = static_cast<std::uint8_t>(folded_.front());
        first_[1] = other[first_[0]];
        last_[0] = static_cast<std::uint8_t>(folded_.back());
        last_[1] = other[last_[0]];
    }

    // The first match that starts at or after from and ends at or before stop.
    std::optional<std::size_t> find(std::string_view text, std::size_t from, std::size_t stop) const {
        if (size_ == 0 || stop > text.size() || from > stop || stop - from < size_) return std::nullopt;
        const char* t = text.data();
        const std::size_t last_start = stop - size_;  // the last place a match may start
        std::size_t pos = from;
        const Bytes16 f0 = splat(first_[0]), f1 = splat(first_[1]);
        const Bytes16 l0 = splat(last_[0]), l1 = splat(last_[1]);
        for (; pos + 15 <= last_start; pos += 16) {
            const Bytes16 f = load16(t + pos), l = load16(t + pos + size_ - 1);
            const Bytes16 hits = ((f == f0) | (f == f1)) & ((l == l0) | (l == l1));
            std::uint64_t halves[2];
            std::memcpy(halves, &hits, sizeof halves);
            // Each place whose two bytes fit is a byte of all ones.
            for (int h = 0; h < 2; ++h) {
                for (std::uint64_t bits = halves[h]; bits;) {
                    const int bit = std::countr_zero(bits);
                    const std::size_t at =
                        pos + 8 * static_cast<std::size_t>(h) + static_cast<std::size_t>(bit / 8);
                    if (matches_at(t, at)) return at;
                    bits &= ~(std::uint64_t{0xFF} << bit);
                }
            }
        }
        for (; pos <= last_start; ++pos)
            if (map(t[pos]) == first_[0] && map(t[pos + size_ - 1]) == last_[0] && matches_at(t, pos))
                return pos;
        return std::nullopt;
    }

    std::size_t size() const { return size_; }

private:
    std::uint8_t map(char ch) const { return table_[static_cast<std::uint8_t>(ch)]; }

    bool matches_at(const char* t, std::size_t pos) const {
        for (std::size_t i = 0; i < size_; ++i)
            if (map(t[pos + i]) != static_cast<std::uint8_t>(folded_[i])) return false;
        return true;
    }

    const ByteTable& table_;
    std::size_t size_;
    std::string folded_;
    std::uint8_t first_[2] = {};
    std::uint8_t last_[2] = {};
};

}  // namespace

std::optional<std::size_t> find_text(std::string_view text, std::string_view needle, std::size_t from,
                                     std::size_t stop, bool case_sensitive) {
    return Pattern(needle, case_sensitive).find(text, from, stop);
}

ReplaceAll replace_all(std::string_view text, std::string_view needle, std::string_view replacement,
                       std::size_t from, std::size_t stop, bool case_sensitive, std::size_t max_size) {
    ReplaceAll result;
    Pattern pattern(needle, case_sensitive);
    std::size_t pos = from;
    std::optional<std::size_t> hit = pattern.find(text, pos, stop);
    if (!hit) return result;

    result.text.reserve(stop - from);
    for (; hit; hit = pattern.find(text, pos, stop)) {
        std::size_t grown = result.text.size() + (*hit - pos) + replacement.size();
        if (grown > max_size) {
            return ReplaceAll{ReplaceAll::Outcome::TooLong, {}, 0, 0};
        }
        result.text.append(text.substr(pos, *hit - pos));
        result.text.append(replacement);
        result.last_end = result.text.size();
        ++result.matches;
        pos = *hit + pattern.size();
    }
    if (result.text.size() + (stop - pos) > max_size)
        return ReplaceAll{ReplaceAll::Outcome::TooLong, {}, 0, 0};
    result.text.append(text.substr(pos, stop - pos));
    result.outcome = ReplaceAll::Outcome::Replaced;
    return result;
}

}  // namespace pm::mle
