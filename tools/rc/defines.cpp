// Reads the integer and text #defines of header files.
#include "tools/rc/defines.h"

#include <cctype>
#include <fstream>
#include <sstream>

#include "tools/common/utf8_to_cp850.h"

namespace rc {

// Collects named constants from headers line by line, with no preprocessing: conditionals and
// macro expansion play no part. Each line is tried as a text define first and as an integer define
// second, and the results go into two separate maps that grow with every header read. A name
// defined again replaces its earlier value in the same map. parse_integer_literal strips suffix,
// sign and 0x prefix before it adds up the digits, so "0x1FL" becomes 1 * 16 + 15 = 31.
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
    // Catches an empty text as well as one made only of a sign or suffix letters, such as "-" or
    // "UL".
    if (text.empty()) return std::nullopt;
    std::int64_t value = 0;
    for (char c : text) {
        int digit = std::isdigit(static_cast<unsigned char>(c))                  ? c - '0'
                    : base == 16 && std::isxdigit(static_cast<unsigned char>(c)) ? std::tolower(c) - 'a' + 10
                                                                                 : -1;
        // Tested before the multiplication, since signed overflow is undefined: value * base +
        // digit stays within INT64_MAX exactly when value is not above this quotient.
        if (digit < 0 || value > (INT64_MAX - digit) / base) return std::nullopt;
        value = value * base + digit;
    }
    return negative ? -value : value;
}

void Defines::read_header(const std::filesystem::path& path, const Location& included_at) {
    std::ifstream in(path);
    // The failure points at the place of the include, as the header itself has no line to show.
    if (!in) fail(included_at, "cannot read " + path.string());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (read_text_define(line, Location{path.string(), number})) continue;
        std::istringstream words(line);
        std::string directive, name, value, rest;
        // A define without a value, such as an include guard, lacks the third word and is skipped.
        if (!(words >> directive >> name >> value) || directive != "#define") continue;
        // Only a plain literal, optionally followed by a comment, counts as a value.
        if (words >> rest && rest.rfind("//", 0) != 0 && rest.rfind("/*", 0) != 0) continue;
        // One pair of parentheses is taken off, so "(42)" counts as 42. An expression such as (1 +
        // 2) has already been dropped because of its further words.
        if (value.size() > 2 && value.front() == '(' && value.back() == ')')
            value = value.substr(1, value.size() - 2);
        if (auto number = parse_integer_literal(value)) values_[name] = *number;
    }
}

bool Defines::read_text_define(const std::string& line, const Location& where) {
    std::istringstream words(line);
    std::string directive, name;
    if (!(words >> directive >> name) || directive != "#define") return false;
    std::string rest;
    // Takes the rest of the line whole, because a text may contain blanks that reading by words
    // would split.
    std::getline(words >> std::ws, rest);
    // A text without escapes, optionally followed by a comment.
    const auto close = rest.find('"', 1);
    if (rest.empty() || rest.front() != '"' || close == std::string::npos) return false;
    const std::string after = rest.substr(close + 1);
    const auto comment = after.find_first_not_of(" \t");
    if (comment != std::string::npos && after.compare(comment, 2, "//") != 0 &&
        after.compare(comment, 2, "/*") != 0)
        return false;
    // For "Open" in quotes, close is 5 and the 4 characters between the quotes are kept.
    texts_[name] = tools::utf8_to_cp850(rest.substr(1, close - 1), where);
    return true;
}

// An empty result means not defined, which differs from a name defined as 0.
std::optional<std::int64_t> Defines::find(const std::string& name) const {
    auto it = values_.find(name);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> Defines::find_text(const std::string& name) const {
    auto it = texts_.find(name);
    if (it == texts_.end()) return std::nullopt;
    return it->second;
}

std::int64_t Defines::require(const std::string& name, const Location& where) const {
    auto value = find(name);
    if (!value) fail(where, "the included headers do not define " + name);
    // Reading the value here relies on fail not returning.
    return *value;
}

}  // namespace rc
