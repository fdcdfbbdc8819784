// The integer and text #defines of the headers a script includes: names the script may use.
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
    // Reads every "#define NAME <integer>" and "#define NAME "text"" line of a header; other
    // lines are ignored. Texts are UTF-8 there and kept in code page 850.
    void read_header(const std::filesystem::path& path, const Location& included_at);
    std::optional<std::int64_t> find(const std::string& name) const;
    std::optional<std::string> find_text(const std::string& name) const;
    // The value of a name the compiler itself relies on (MIS_TEXT, AF_CHAR, VK_DELETE ...).
    std::int64_t require(const std::string& name, const Location& where) const;

private:
    // Takes a text define; false when the line is none.
    bool read_text_define(const std::string& line, const Location& where);

    std::map<std::string, std::int64_t> values_;
    std::map<std::string, std::string> texts_;
};

// The value of an integer literal as C writes it (decimal, 0x hex, with U/L suffixes).
std::optional<std::int64_t> parse_integer_literal(std::string_view text);

}  // namespace rc
