// Conversion of UTF-8 source text into code page 850 bytes, with the display's table.
#include "tools/common/utf8_to_cp850.h"

#include <optional>

#include "pm/formats/cp850.h"

namespace tools {

// Walks the text one character at a time, appending one byte for each, and stops with a compile
// error at the first that has no counterpart.
std::string utf8_to_cp850(std::string_view utf8, const Location& where) {
    using pm::Utf8Step;
    std::string bytes;
    bytes.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const Utf8Step step = pm::decode_utf8(utf8.substr(i));
        const bool decoded = step.status == Utf8Step::Status::Char;
        const auto byte = decoded ? pm::unicode_to_cp850(step.code_point) : std::nullopt;
        if (!byte) {
            // A character that decoded is shown whole; for a malformed sequence only its first
            // byte is quoted, as no length can be relied on.
            const std::string_view bad = utf8.substr(i, decoded ? step.length : 1);
            fail(where, "text contains '" + std::string(bad) + "', which code page 850 lacks");
        }
        bytes.push_back(static_cast<char>(*byte));
        i += step.length;
    }
    return bytes;
}

}  // namespace tools
