// The run of ASCII bytes at the start of a text, which every 8-bit set, UTF-8 and the program's
// form read alike.
#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

namespace pm {

// Its length, found eight bytes at a time.
inline std::size_t ascii_run(std::string_view text) {
    std::size_t n = 0;
    for (; n + sizeof(std::uint64_t) <= text.size(); n += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + n, sizeof word);
        if (word & 0x8080808080808080u) break;
    }
    while (n < text.size() && static_cast<unsigned char>(text[n]) < 0x80) ++n;
    return n;
}

}  // namespace pm
