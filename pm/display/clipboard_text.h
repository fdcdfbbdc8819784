// Text from a desktop clipboard or a paste as the program holds it.
#pragma once

#include <string>
#include <string_view>

namespace pm::display {

// The text with line feeds as line ends, whatever the sender used (CR LF, CR or LF).
std::string with_line_feeds(std::string_view text);

// UTF-8 text from outside (a clipboard, a paste) as program text: code page 850 with stand-ins
// for every other character; bytes that are not UTF-8 become U+FFFD, so that the text stays text.
std::string program_text_of_pasted_utf8(std::string_view utf8);

// UTF-8 clipboard text as program text with line feeds as line ends.
std::string clipboard_text_to_program_text(std::string_view utf8);

}  // namespace pm::display
