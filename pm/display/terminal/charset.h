// The locale's character sets on the terminal's wire: single bytes of ISO-8859-1 and -15,
// ASCII, or UTF-8.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "pm/display/terminal/terminal_profile.h"

namespace pm::terminal {

using Charset = TerminalProfile::Charset;

// The character a byte of a single-byte set stands for; nothing for the C1 controls
// 0x80-0x9F and, in ASCII, for every byte above 0x7F. Not for UTF-8.
std::optional<char32_t> single_byte_char(Charset charset, std::uint8_t byte);

// The byte of a printable character in a single-byte set, or nothing when the set lacks it.
std::optional<std::uint8_t> single_byte_of(Charset charset, char32_t ch);

// The code page 850 byte of a byte of a single-byte set; nothing where single_byte_char gives
// nothing or the code page lacks the character. Not for UTF-8.
std::optional<std::uint8_t> single_byte_to_cp850(Charset charset, std::uint8_t byte);

// Text the terminal sent (a paste) as program text: code page 850 with stand-ins for the other
// characters; C1 controls of a single-byte set are dropped, bytes that are not UTF-8 become U+FFFD.
std::string wire_to_program_text(std::string_view bytes, Charset charset);

// Program text in the terminal's set, control characters kept, a '?' for what the set lacks
// (for the clipboard).
std::string program_text_to_wire(std::string_view text, Charset charset);

}  // namespace pm::terminal
