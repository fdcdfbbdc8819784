// Reading the code page of the locale's text without keeping the locale.
#include "pm/base/locale_code_page.h"

#include <langinfo.h>

#include <cctype>
#include <clocale>
#include <cstdlib>
#include <string>

#include "platform/code_page.h"

namespace pm {
namespace {

// The locale the environment names for LC_CTYPE; "C" when none is named.
std::string_view locale_name() {
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) return value;
    return "C";
}

// The installed locale's own codeset, read with the locale set for a moment.
std::string installed_codeset() {
    const char* current = std::setlocale(LC_CTYPE, nullptr);
    const std::string kept = current ? current : "C";
    if (!std::setlocale(LC_CTYPE, "")) return "";
    std::string codeset = nl_langinfo(CODESET);
    std::setlocale(LC_CTYPE, kept.c_str());
    return codeset;
}

}  // namespace

ULONG code_page_of_codeset(std::string_view codeset) {
    std::string letters;
    for (char c : codeset)
        if (std::isalnum(static_cast<unsigned char>(c)))
            letters += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (letters == "iso88591") return CODEPAGE_ISO8859_1;
    if (letters == "iso885915") return CODEPAGE_ISO8859_15;
    return CODEPAGE_UTF8;
}

ULONG locale_code_page() {
    std::string_view name = locale_name();
    const std::size_t dot = name.find('.');
    if (dot != std::string_view::npos) {
        name.remove_prefix(dot + 1);
        return code_page_of_codeset(name.substr(0, name.find('@')));
    }
    if (name == "C" || name == "POSIX") return CODEPAGE_UTF8;
    return code_page_of_codeset(installed_codeset());
}

}  // namespace pm
