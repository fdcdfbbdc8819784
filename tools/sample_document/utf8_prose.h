// German prose in UTF-8, dense with characters code page 850 lacks, made from a seed: the
// full-size UTF-8 sample document.
#pragma once

#include <cstdint>
#include <string>

namespace sample_document {

// As large as the code page 850 sample, its lines as long in characters, ending in LF.
// The same seed always gives the same bytes.
std::string utf8_prose(std::uint64_t seed);

}  // namespace sample_document
