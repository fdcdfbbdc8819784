// Reading the locale's character set without keeping the locale, and the single-byte sets.
#include "pm/formats/locale_charset.h"

#include <langinfo.h>

#include <cctype>
#include <clocale>
#include <cstdlib>
#include <string>

#include "pm/formats/eight_bit_sets.h"

namespace pm {
namespace {

// The file sets' table of a single-byte set.
EightBitSet eight_bit_set_of(Charset charset) {
    return charset == Charset::Latin9 ? EightBitSet::Latin9 : EightBitSet::Latin1;
}

// The locale the environment names for LC_CTYPE.
std::string_view locale_name() {
    // The first variable that is set and not empty wins, so an empty LC_ALL falls through to
    // LC_CTYPE and then LANG. The view returned points into the environment and is good only while
    // that stays unchanged.
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) return value;
    return "C";
}

}  // namespace

Charset charset_of_codeset(std::string_view codeset) {
    if (codeset == "UTF-8" || codeset == "ANSI_X3.4-1968") return Charset::Utf8;
    if (codeset == "ISO-8859-1") return Charset::Latin1;
    if (codeset == "ISO-8859-15") return Charset::Latin9;
    return Charset::Ascii;
}

Charset charset_of_locale_name(std::string_view name) {
    const std::size_t dot = name.find('.');
    // A name without a dot states no codeset: "de_DE" gives ASCII here, and only C and POSIX give
    // UTF-8.
    if (dot == std::string_view::npos) return name == "C" || name == "POSIX" ? Charset::Utf8 : Charset::Ascii;
    std::string_view codeset = name.substr(dot + 1);
    // Without an "@", find gives npos and substr keeps the whole codeset; "iso88591@euro" becomes
    // "iso88591".
    codeset = codeset.substr(0, codeset.find('@'));
    std::string compact;  // "iso88591" for "ISO-8859-1", "utf8" for "UTF-8"
    for (char c : codeset)
        if (c != '-' && c != '_') compact += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (compact == "utf8") return Charset::Utf8;
    if (compact == "iso88591") return Charset::Latin1;
    if (compact == "iso885915") return Charset::Latin9;
    return Charset::Ascii;
}

Charset locale_charset() {
    // Names that state their codeset, and C and POSIX, answer without loading locale data.
    const std::string_view name = locale_name();
    if (name.find('.') != std::string_view::npos || name == "C" || name == "POSIX")
        return charset_of_locale_name(name);
    const char* previous = std::setlocale(LC_CTYPE, nullptr);
    // Copied, because the next setlocale call may overwrite the string that previous points to.
    const std::string saved = previous ? previous : "C";
    // A failed setlocale leaves the locale as it was, so this way out has nothing to restore.
    if (std::setlocale(LC_CTYPE, "") == nullptr) return charset_of_locale_name(name);
    // Taken as a string before the old locale comes back, since that call may change what
    // nl_langinfo returned.
    const std::string codeset = nl_langinfo(CODESET);
    std::setlocale(LC_CTYPE, saved.c_str());
    return charset_of_codeset(codeset);
}

std::optional<char32_t> single_byte_char(Charset charset, std::uint8_t byte) {
    if (byte < 0x80) return byte;
    if (charset == Charset::Ascii || charset == Charset::Utf8 || byte < 0xA0) return std::nullopt;
    return eight_bit_char(eight_bit_set_of(charset), byte);
}

std::optional<std::uint8_t> single_byte_of(Charset charset, char32_t ch) {
    // Printable ASCII is the same byte in every set, so this answers for Utf8 and Ascii too;
    // control characters and 0x7F go on to the checks below.
    if (ch >= 0x20 && ch < 0x7F) return static_cast<std::uint8_t>(ch);
    if (charset != Charset::Latin1 && charset != Charset::Latin9) return std::nullopt;
    const std::optional<std::uint8_t> byte = eight_bit_byte(eight_bit_set_of(charset), ch);
    // Bytes below 0xA0 are refused, which keeps control characters from passing as printable.
    if (byte && *byte >= 0xA0) return byte;
    return std::nullopt;
}

}  // namespace pm
