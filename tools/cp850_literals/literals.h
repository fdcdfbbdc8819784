// The code page 850 form of a C++ source: its ordinary string and character literals written
// with the code page's bytes, everything else as it stands.
#pragma once

#include <string>
#include <string_view>

namespace cp850_literals {

// The source with every character beyond ASCII in its ordinary literals (no u8, u, U or L
// prefix) written as the octal escape of its code page 850 byte, universal character names
// too; a raw literal that holds such a character becomes ordinary literals on the same lines.
// Comments and the other literals are kept. A character that code page 850 lacks is a compile
// error at `file` and its line.
std::string convert_literals(std::string_view source, const std::string& file);

}  // namespace cp850_literals
