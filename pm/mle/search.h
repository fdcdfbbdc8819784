// Finding text in the edit control's text, with or without case, and replacing every match in
// one pass.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace pm::mle {

// Finds needle in text[from, stop): the first match that begins at or after from and ends at
// or before stop. Without case_sensitive the letters of code page 850 fold. The empty needle
// matches nowhere.
std::optional<std::size_t> find_text(std::string_view text, std::string_view needle, std::size_t from,
                                     std::size_t stop, bool case_sensitive);

struct ReplaceAll {
    enum class Outcome { NoMatch, Replaced, TooLong };
    Outcome outcome = Outcome::NoMatch;
    std::string text;  // the new text of [from, stop) when replaced
    std::size_t matches = 0;
    std::size_t last_end = 0;  // end of the last replacement, relative to from
};

// Replaces every match of needle in text[from, stop) by replacement, left to right, never
// searching inside a replacement. The new range may hold at most max_size bytes; a longer
// result is refused whole (TooLong) without being built further.
ReplaceAll replace_all(std::string_view text, std::string_view needle, std::string_view replacement,
                       std::size_t from, std::size_t stop, bool case_sensitive, std::size_t max_size);

}  // namespace pm::mle
