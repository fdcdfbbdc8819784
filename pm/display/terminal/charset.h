// Text on the terminal's wire, in the locale's character set: single bytes of ISO-8859-1 and
// -15, ASCII, or UTF-8.
#pragma once

#include <string>
#include <string_view>

#include "pm/display/terminal/terminal_profile.h"
#include "pm/formats/locale_charset.h"

namespace pm::terminal {

using Charset = TerminalProfile::Charset;
using pm::single_byte_char;
using pm::single_byte_of;

// Text the terminal sent (a paste) as program text: code page 850 with stand-ins for the other
// characters; C1 controls of a single-byte set are dropped, bytes that are not UTF-8 become U+FFFD.
std::string wire_to_program_text(std::string_view bytes, Charset charset);

// Program text in the terminal's set, control characters kept, a '?' for what the set lacks
// (for the clipboard).
std::string program_text_to_wire(std::string_view text, Charset charset);

}  // namespace pm::terminal
