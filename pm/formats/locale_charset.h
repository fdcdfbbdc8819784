// The locale's character set, which the terminal reads and writes and file names are in, and
// the characters of its single-byte sets.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace pm {

enum class Charset : std::uint8_t { Utf8, Latin1, Latin9, Ascii };

// The character set a codeset name (nl_langinfo(CODESET)) stands for. ISO-8859-1 and
// ISO-8859-15 are their own; UTF-8 and the C locale's ASCII mean UTF-8, as modern terminals
// expect; any other codeset is taken as ASCII, so that nothing above 0x7F goes out.
Charset charset_of_codeset(std::string_view codeset);

// The character set a locale's name promises ("de_DE.iso88591@euro"), for a locale that is not
// installed: UTF-8 for C and POSIX, ASCII where the name has no codeset of the three.
Charset charset_of_locale_name(std::string_view name);

// The character set of the locale the environment names (LC_ALL, LC_CTYPE, LANG): from the
// codeset in its name where it has one (and for C and POSIX) or the locale is not installed,
// else from the installed locale's codeset. The program's own locale stays "C".
Charset locale_charset();

// The character a byte of a single-byte set stands for; nothing for the C1 controls
// 0x80-0x9F and, in ASCII, for every byte above 0x7F. Not for UTF-8.
std::optional<char32_t> single_byte_char(Charset charset, std::uint8_t byte);

// The byte of a printable character in a single-byte set, or nothing when the set lacks it.
std::optional<std::uint8_t> single_byte_of(Charset charset, char32_t ch);

}  // namespace pm
