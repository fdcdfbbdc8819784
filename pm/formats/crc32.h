// CRC-32 (the polynomial 0xEDB88320, as zip and PNG use it), a byte at a time from a table; for
// the checksums of stored forms.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace pm {

inline constexpr std::array<std::uint32_t, 256> kCrc32Table = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
        table[n] = c;
    }
    return table;
}();

// The checksum of the bytes; `so_far` continues the checksum of earlier bytes.
inline std::uint32_t crc32(std::span<const std::uint8_t> bytes, std::uint32_t so_far = 0) {
    std::uint32_t crc = ~so_far;
    for (std::uint8_t b : bytes) crc = kCrc32Table[(crc ^ b) & 0xFFu] ^ (crc >> 8);
    return ~crc;
}

}  // namespace pm
