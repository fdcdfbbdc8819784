// A German ISO-8859-1 locale for terminal tests, generated where the machine lacks it.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace test_support {

// The environment entries (LC_ALL, and LOCPATH for a generated locale) that give a program
// the locale de_DE.ISO-8859-1; nothing, with the reason in `why`, when it cannot be had.
std::optional<std::vector<std::string>> latin1_locale_environment(std::string& why);

}  // namespace test_support
