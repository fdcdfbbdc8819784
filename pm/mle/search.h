// Finding text in the edit control's text, with or without case, and replacing every match in
// one pass.
#pragma once

#include <cstddef>
#include <optional>

#include "pm/mle/text_buffer.h"

namespace pm::mle {

// Finds needle in text[from, stop): the first match that begins at or after from and ends at
// or before stop. Without case_sensitive the letters fold (those of code page 850 and the
// pairs Unicode has beyond it, Ł and ł alike). The empty needle matches nowhere.
std::optional<std::size_t> find_text(CharsView text, CharsView needle, std::size_t from, std::size_t stop,
                                     bool case_sensitive);

struct ReplaceAll {
    enum class Outcome { NoMatch, Replaced, TooLong };
    Outcome outcome = Outcome::NoMatch;
    Chars text;  // the new text of [from, stop) when replaced
    std::size_t matches = 0;
    std::size_t last_end = 0;  // end of the last replacement, relative to from
};

// Replaces every match of needle in text[from, stop) by replacement, left to right, never
// searching inside a replacement. The new range may cost at most max_cost (cost gives what
// each character counts against the text limit); a result that costs more is refused whole
// (TooLong) without being built further. The new text is built in the memory of `reuse`.
ReplaceAll replace_all(CharsView text, CharsView needle, CharsView replacement, std::size_t from,
                       std::size_t stop, bool case_sensitive, std::size_t max_cost,
                       std::size_t (*cost)(CharsView), Chars reuse = {});

}  // namespace pm::mle
