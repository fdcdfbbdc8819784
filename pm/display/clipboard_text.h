// Text from a desktop clipboard or a paste as the program holds it.
#pragma once

#include <string>
#include <string_view>

namespace pm::display {

// The text with line feeds as line ends, whatever the sender used (CR LF, CR or LF).
std::string with_line_feeds(std::string_view text);

// UTF-8 clipboard text in code page 850 with line feeds as line ends; characters code page 850
// lacks are dropped.
std::string clipboard_text_to_cp850(std::string_view utf8);

}  // namespace pm::display
