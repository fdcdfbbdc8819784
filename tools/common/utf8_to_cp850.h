// Conversion of UTF-8 source text into code page 850 bytes, for the build-time compilers.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "pm/display/cp850.h"

namespace tools {

// The result of a conversion: the bytes, or the byte offset of the first character that is
// not well-formed UTF-8 or has no code page 850 byte.
struct Cp850Result {
    std::string bytes;
    std::optional<std::size_t> bad_offset;
    std::string bad_character;  // the offending UTF-8 sequence, for the message
};

inline Cp850Result utf8_to_cp850(std::string_view text) {
    using pm::display::Utf8Step;
    Cp850Result result;
    result.bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const Utf8Step step = pm::display::decode_utf8(text.substr(i));
        const bool decoded = step.status == Utf8Step::Status::Char;
        const auto byte = decoded ? pm::display::unicode_to_cp850(step.code_point) : std::nullopt;
        if (!byte) {
            result.bad_offset = i;
            result.bad_character = std::string(text.substr(i, decoded ? step.length : 1));
            return result;
        }
        result.bytes.push_back(static_cast<char>(*byte));
        i += step.length;
    }
    return result;
}

}  // namespace tools
