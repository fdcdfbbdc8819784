// How a line break of the edit control's text is written in the transfer form: CR LF or a lone
// LF, kept for each line break so that a file comes back with the line ends it had.
#pragma once

#include <cstdint>
#include <span>

namespace pm::mle {

enum class LineEnd : std::uint8_t { CrLf, Lf };

// The forms given to the line breaks of inserted text: the listed ones in order, then `others`
// for every line break past the list.
struct LineEnds {
    LineEnd others = LineEnd::CrLf;
    std::span<const LineEnd> listed = {};
};

}  // namespace pm::mle
