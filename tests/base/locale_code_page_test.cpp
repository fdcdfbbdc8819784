// The code page of the locale's text, from the environment's locale names.
#include <gtest/gtest.h>

#include "platform/code_page.h"
#include "tests/support/process_state.h"

namespace {

// Upper or lower case, hyphens and an @euro modifier must make no difference to the result, and
// KOI8-R, which gets no page of its own here, is expected as UTF-8.
TEST(LocaleCodePage, TheLocalesCodesetNamesItsCodePage) {
    const struct {
        const char* lc_all;
        ULONG code_page;
    } cases[] = {
        {"de_DE.UTF-8", CODEPAGE_UTF8},
        {"de_DE.utf8", CODEPAGE_UTF8},
        {"C", CODEPAGE_UTF8},
        {"POSIX", CODEPAGE_UTF8},
        {"de_DE.ISO-8859-1", CODEPAGE_ISO8859_1},
        {"de_DE.iso88591", CODEPAGE_ISO8859_1},
        {"de_DE.iso885915@euro", CODEPAGE_ISO8859_15},
        {"ru_RU.KOI8-R", CODEPAGE_UTF8},
    };
    for (const auto& c : cases) {
        // LC_ALL outranks LC_CTYPE and LANG in POSIX, so setting it alone decides the locale
        // whatever the surrounding environment holds.
        test_support::ScopedVariable locale("LC_ALL", c.lc_all);
        ULONG code_page = 0;
        EXPECT_EQ(DosQueryLocaleCp(&code_page), NO_ERROR);
        EXPECT_EQ(code_page, c.code_page) << c.lc_all;
    }
}

}  // namespace
