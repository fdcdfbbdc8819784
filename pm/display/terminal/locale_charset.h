// The character set the terminal reads and writes, from the locale.
#pragma once

#include <string_view>

#include "pm/display/terminal/terminal_profile.h"

namespace pm::terminal {

// The character set a codeset name (nl_langinfo(CODESET)) stands for. ISO-8859-1 and
// ISO-8859-15 are their own; UTF-8 and the C locale's ASCII mean UTF-8, as modern terminals
// expect; any other codeset is taken as ASCII, so that nothing above 0x7F goes out.
TerminalProfile::Charset charset_of_codeset(std::string_view codeset);

// The character set a locale's name promises ("de_DE.iso88591@euro"), for a locale that is not
// installed: UTF-8 for C and POSIX, ASCII where the name has no codeset of the three.
TerminalProfile::Charset charset_of_locale_name(std::string_view name);

// The character set of the locale the environment names (LC_ALL, LC_CTYPE, LANG): from the
// codeset in its name where it has one (and for C and POSIX) or the locale is not installed,
// else from the installed locale's codeset. The program's own locale stays "C".
TerminalProfile::Charset locale_charset();

}  // namespace pm::terminal
