// Reading the locale's character set without keeping the locale.
#include "pm/display/terminal/locale_charset.h"

#include <langinfo.h>

#include <clocale>
#include <string>

namespace pm::terminal {

// Names are matched whole and case-sensitively, so "KOI8-R" and even "utf8" come out as Ascii.
TerminalProfile::Charset charset_of_codeset(std::string_view codeset) {
    using Charset = TerminalProfile::Charset;
    if (codeset == "UTF-8" || codeset == "ANSI_X3.4-1968" || codeset.empty()) return Charset::Utf8;
    if (codeset == "ISO-8859-1") return Charset::Latin1;
    if (codeset == "ISO-8859-15") return Charset::Latin9;
    return Charset::Ascii;
}

TerminalProfile::Charset locale_charset() {
    const char* previous = std::setlocale(LC_CTYPE, nullptr);
    // Held as a copy, because the next setlocale call may overwrite the string previous points to.
    const std::string saved = previous ? previous : "C";
    if (std::setlocale(LC_CTYPE, "") == nullptr) return TerminalProfile::Charset::Utf8;
    // Must be read and copied before the restore below, which may invalidate nl_langinfo's buffer.
    const std::string codeset = nl_langinfo(CODESET);
    std::setlocale(LC_CTYPE, saved.c_str());
    return charset_of_codeset(codeset);
}

}  // namespace pm::terminal
