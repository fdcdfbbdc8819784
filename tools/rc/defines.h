// The integer #defines of the headers a script includes: names the script may use.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "tools/common/diagnostics.h"

namespace rc {

class Defines {
public:
    // Reads every "#define NAME <integer>" line of a header; other lines are ignored.
    void read_header(const std::filesystem::path& path, const Location& included_at);
    std::optional<std::int64_t> find(const std::string& name) const;
    // The value of a name the compiler itself relies on (MIS_TEXT, AF_CHAR, VK_DELETE ...).
    std::int64_t require(const std::string& name, const Location& where) const;

private:
    std::map<std::string, std::int64_t> values_;
};

// The value of an integer literal as C writes it (decimal, 0x hex, with U/L suffixes).
std::optional<std::int64_t> parse_integer_literal(std::string_view text);

}  // namespace rc
