// Conversion of UTF-8 source text into code page 850 bytes, for the build-time compilers.
#pragma once

#include <string>
#include <string_view>

#include "tools/common/diagnostics.h"

namespace tools {

// The code page 850 bytes of UTF-8 source text. A character that is not well-formed UTF-8 or
// that code page 850 lacks is a compile error at `where` that shows it.
std::string utf8_to_cp850(std::string_view utf8, const Location& where);

}  // namespace tools
