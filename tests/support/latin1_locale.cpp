// Finding or generating de_DE.ISO-8859-1 with localedef into a directory of the test's own.
#include "tests/support/latin1_locale.h"

#include <locale.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "tests/support/temp_files.h"

namespace test_support {

namespace {

constexpr const char* kLocale = "de_DE.ISO-8859-1";

bool have_locale() {
    const locale_t locale = ::newlocale(LC_CTYPE_MASK, kLocale, nullptr);
    if (locale == nullptr) return false;
    ::freelocale(locale);
    return true;
}

}  // namespace

std::optional<std::vector<std::string>> latin1_locale_environment(std::string& why) {
    const std::string all = std::string("LC_ALL=") + kLocale;
    if (have_locale()) return std::vector<std::string>{all};
    // Generated once per test program, kept until it ends.
    static const std::unique_ptr<TempDir> generated = [] {
        auto dir = std::make_unique<TempDir>();
        const std::string command =
            "localedef -i de_DE -f ISO-8859-1 '" + (dir->path() / kLocale).string() + "' >/dev/null 2>&1";
        // localedef ends with 1 for mere warnings; what counts is the locale it wrote.
        [[maybe_unused]] const int status = std::system(command.c_str());
        if (!std::filesystem::exists(dir->path() / kLocale / "LC_CTYPE")) dir.reset();
        return dir;
    }();
    if (!generated) {
        why =
            "the locale de_DE.ISO-8859-1 is missing and localedef could not generate it "
            "(Debian's package locales provides the sources)";
        return std::nullopt;
    }
    return std::vector<std::string>{all, "LOCPATH=" + generated->path().string()};
}

}  // namespace test_support
