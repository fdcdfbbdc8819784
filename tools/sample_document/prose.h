// German-like prose in code page 850, made from a seed: the full-size sample document.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace sample_document {

// The document's shape: the editor's largest document, lines of 45 to 75 characters ending in
// CR LF, the last line without a line end.
inline constexpr std::size_t kDocumentBytes = 65535;
inline constexpr std::size_t kLineCount = 1037;
inline constexpr std::size_t kShortestLine = 45;
inline constexpr std::size_t kLongestLine = 75;

// The same seed always gives the same bytes.
std::string german_prose(std::uint64_t seed);

}  // namespace sample_document
