// The terminal's character set from the locale: its codeset, or the name of a locale that is
// not installed.
#include "pm/formats/locale_charset.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using Charset = pm::Charset;

TEST(LocaleCharset, FromTheCodesetOrTheLocalesName) {
    using pm::charset_of_codeset;
    using pm::charset_of_locale_name;
    EXPECT_EQ(charset_of_codeset("UTF-8"), Charset::Utf8);
    EXPECT_EQ(charset_of_codeset("ANSI_X3.4-1968"), Charset::Utf8) << "the C locale";
    EXPECT_EQ(charset_of_codeset("ISO-8859-1"), Charset::Latin1);
    EXPECT_EQ(charset_of_codeset("ISO-8859-15"), Charset::Latin9);
    // A codeset other than UTF-8, Latin-1 and Latin-9 is expected to give Ascii as the fallback,
    // not an error.
    EXPECT_EQ(charset_of_codeset("KOI8-R"), Charset::Ascii);
    // The codeset stands after the dot, in capitals with hyphens or in small letters without them,
    // and a modifier such as @euro may follow it. A name without a codeset, such as de_DE, gives
    // Ascii, but C and POSIX give Utf8.
    const std::pair<const char*, Charset> names[] = {
        {"de_DE.UTF-8", Charset::Utf8},
        {"de_DE.utf8", Charset::Utf8},
        {"de_DE.ISO-8859-1", Charset::Latin1},
        {"de_DE.iso88591", Charset::Latin1},
        {"de_DE.ISO-8859-15@euro", Charset::Latin9},
        {"C", Charset::Utf8},
        {"POSIX", Charset::Utf8},
        {"de_DE", Charset::Ascii},
        {"ru_RU.KOI8-R", Charset::Ascii},
    };
    for (const auto& [name, charset] : names) EXPECT_EQ(charset_of_locale_name(name), charset) << name;
}

}  // namespace
