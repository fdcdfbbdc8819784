// Reads the integer #defines of header files.
#include "tools/rc/defines.h"

#include <cctype>
#include <fstream>
#include <sstream>

namespace rc {

std::optional<std::int64_t> parse_integer_literal(std::string_view text) {
    while (!text.empty() &&
           (text.back() == 'U' || text.back() == 'u' || text.back() == 'L' || text.back() == 'l'))
        text.remove_suffix(1);
    bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    int base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty()) return std::nullopt;
    std::int64_t value = 0;
    for (char c : text) {
        int digit = std::isdigit(static_cast<unsigned char>(c))                  ? c - '0'
                    : base == 16 && std::isxdigit(static_cast<unsigned char>(c)) ? std::tolower(c) - 'a' + 10
                                                                                 : -1;
        if (digit < 0 || value > (INT64_MAX - digit) / base) return std::nullopt;
        value = value * base + digit;
    }
    return negative ? -value : value;
}

void Defines::read_header(const std::filesystem::path& path, const Location& included_at) {
    std::ifstream in(path);
    if (!in) fail(included_at, "cannot read " + path.string());
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string directive, name, value, rest;
        if (!(words >> directive >> name >> value) || directive != "#define") continue;
        // Only a plain literal, optionally followed by a comment, counts as a value.
        if (words >> rest && rest.rfind("//", 0) != 0 && rest.rfind("/*", 0) != 0) continue;
        if (value.size() > 2 && value.front() == '(' && value.back() == ')')
            value = value.substr(1, value.size() - 2);
        if (auto number = parse_integer_literal(value)) values_[name] = *number;
    }
}

std::optional<std::int64_t> Defines::find(const std::string& name) const {
    auto it = values_.find(name);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

std::int64_t Defines::require(const std::string& name, const Location& where) const {
    auto value = find(name);
    if (!value) fail(where, "the included headers do not define " + name);
    return *value;
}

}  // namespace rc
