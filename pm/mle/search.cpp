// Search by Horspool's skip table over case-folded bytes, and the linear replace-all pass.
#include "pm/mle/search.h"

#include <array>
#include <cstdint>

#include "pm/mle/cp850_case.h"

namespace pm::mle {
namespace {

// A prepared needle: folded bytes and the skip for each folded byte of the text.
class Pattern {
public:
    Pattern(std::string_view needle, bool case_sensitive)
        : table_(case_sensitive ? identity_table() : fold_table()), size_(needle.size()) {
        folded_.resize(size_);
        for (std::size_t i = 0; i < size_; ++i) folded_[i] = static_cast<char>(map(needle[i]));
        skip_.fill(size_);
        for (std::size_t i = 0; i + 1 < size_; ++i)
            skip_[static_cast<std::uint8_t>(folded_[i])] = size_ - 1 - i;
    }

    std::optional<std::size_t> find(std::string_view text, std::size_t from, std::size_t stop) const {
        if (size_ == 0 || stop > text.size() || from > stop || stop - from < size_) return std::nullopt;
        const auto last = static_cast<std::uint8_t>(folded_[size_ - 1]);
        for (std::size_t pos = from; pos + size_ <= stop;) {
            std::uint8_t tail = map(text[pos + size_ - 1]);
            if (tail == last && matches_at(text, pos)) return pos;
            pos += skip_[tail];
        }
        return std::nullopt;
    }

    std::size_t size() const { return size_; }

private:
    std::uint8_t map(char ch) const { return table_[static_cast<std::uint8_t>(ch)]; }

    bool matches_at(std::string_view text, std::size_t pos) const {
        for (std::size_t i = 0; i + 1 < size_; ++i)
            if (map(text[pos + i]) != static_cast<std::uint8_t>(folded_[i])) return false;
        return true;
    }

    const ByteTable& table_;
    std::size_t size_;
    std::string folded_;
    std::array<std::size_t, 256> skip_{};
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
