// Search by the needle's first character, folded once, and the linear replace-all pass.
#include "pm/mle/search.h"

#include <array>

#include "pm/formats/char_case.h"

namespace pm::mle {
namespace {

// The folded form of the characters below U+0100, the most frequent ones, looked up at once.
const std::array<char32_t, 256>& low_folds() {
    static const std::array<char32_t, 256> table = [] {
        std::array<char32_t, 256> folds{};
        for (char32_t ch = 0; ch < 256; ++ch) folds[ch] = fold_char(ch);
        return folds;
    }();
    return table;
}

// A prepared needle: its characters as compared (folded without case).
class Pattern {
public:
    Pattern(CharsView needle, bool case_sensitive) : folds_(case_sensitive ? nullptr : &low_folds()) {
        folded_.reserve(needle.size());
        for (char32_t ch : needle) folded_.push_back(map(ch));
    }

    // The first match that starts at or after from and ends at or before stop.
    std::optional<std::size_t> find(CharsView text, std::size_t from, std::size_t stop) const {
        const std::size_t size = folded_.size();
        if (size == 0 || stop > text.size() || from > stop || stop - from < size) return std::nullopt;
        const std::size_t last_start = stop - size;  // the last place a match may start
        const char32_t first = folded_.front();
        for (std::size_t pos = from; pos <= last_start; ++pos)
            if (map(text[pos]) == first && matches_at(text, pos)) return pos;
        return std::nullopt;
    }

    std::size_t size() const { return folded_.size(); }

private:
    char32_t map(char32_t ch) const {
        if (!folds_) return ch;
        return ch < 256 ? (*folds_)[ch] : fold_char(ch);
    }

    bool matches_at(CharsView text, std::size_t pos) const {
        for (std::size_t i = 1; i < folded_.size(); ++i)
            if (map(text[pos + i]) != folded_[i]) return false;
        return true;
    }

    const std::array<char32_t, 256>* folds_;
    Chars folded_;
};

}  // namespace

std::optional<std::size_t> find_text(CharsView text, CharsView needle, std::size_t from, std::size_t stop,
                                     bool case_sensitive) {
    return Pattern(needle, case_sensitive).find(text, from, stop);
}

ReplaceAll replace_all(CharsView text, CharsView needle, CharsView replacement, std::size_t from,
                       std::size_t stop, bool case_sensitive, std::size_t max_cost,
                       std::size_t (*cost)(CharsView), Chars reuse) {
    ReplaceAll result;
    Pattern pattern(needle, case_sensitive);
    std::size_t pos = from;
    std::optional<std::size_t> hit = pattern.find(text, pos, stop);
    if (!hit) return result;

    const std::size_t replacement_cost = cost(replacement);
    std::size_t result_cost = 0;
    result.text = std::move(reuse);
    result.text.clear();
    result.text.reserve(stop - from);
    for (; hit; hit = pattern.find(text, pos, stop)) {
        const CharsView kept = text.substr(pos, *hit - pos);
        result_cost += cost(kept) + replacement_cost;
        if (result_cost > max_cost) return ReplaceAll{ReplaceAll::Outcome::TooLong, {}, 0, 0};
        result.text.append(kept);
        result.text.append(replacement);
        result.last_end = result.text.size();
        ++result.matches;
        pos = *hit + pattern.size();
    }
    const CharsView rest = text.substr(pos, stop - pos);
    if (result_cost + cost(rest) > max_cost) return ReplaceAll{ReplaceAll::Outcome::TooLong, {}, 0, 0};
    result.text.append(rest);
    result.outcome = ReplaceAll::Outcome::Replaced;
    return result;
}

}  // namespace pm::mle
