// Text from a desktop clipboard as the program holds it.
#pragma once

#include <string>
#include <string_view>

namespace pm::display {

// UTF-8 clipboard text in code page 850 with line feeds as line ends, whatever the desktop used;
// characters code page 850 lacks are dropped.
std::string clipboard_text_to_cp850(std::string_view utf8);

}  // namespace pm::display
