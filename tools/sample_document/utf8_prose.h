// German prose in UTF-8, dense with characters code page 850 lacks, made from a seed: the
// full-size UTF-8 sample document.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace sample_document {

// The editor's largest file, lines of 45 to 75 characters ending in LF.
inline constexpr std::size_t kUtf8DocumentBytes = 65535;

// The same seed always gives the same bytes.
std::string utf8_prose(std::uint64_t seed);

}  // namespace sample_document
