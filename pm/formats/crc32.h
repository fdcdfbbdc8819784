// CRC-32 (the polynomial 0xEDB88320, as zip and PNG use it), eight bytes at a time from eight
// tables (each table k gives a byte's checksum followed by k zero bytes); for the checksums of
// stored forms.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace pm {

inline constexpr std::array<std::array<std::uint32_t, 256>, 8> kCrc32Tables = [] {
    std::array<std::array<std::uint32_t, 256>, 8> tables{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
        tables[0][n] = c;
    }
    for (std::size_t k = 1; k < 8; ++k)
        for (std::size_t n = 0; n < 256; ++n)
            tables[k][n] = (tables[k - 1][n] >> 8) ^ tables[0][tables[k - 1][n] & 0xFFu];
    return tables;
}();

// The checksum of the bytes; `so_far` continues the checksum of earlier bytes.
inline std::uint32_t crc32(std::span<const std::uint8_t> bytes, std::uint32_t so_far = 0) {
    const auto& t = kCrc32Tables;
    std::uint32_t crc = ~so_far;
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        const std::uint32_t low =
            crc ^ (std::uint32_t{bytes[i]} | std::uint32_t{bytes[i + 1]} << 8 |
                   std::uint32_t{bytes[i + 2]} << 16 | std::uint32_t{bytes[i + 3]} << 24);
        crc = t[7][low & 0xFFu] ^ t[6][(low >> 8) & 0xFFu] ^ t[5][(low >> 16) & 0xFFu] ^ t[4][low >> 24] ^
              t[3][bytes[i + 4]] ^ t[2][bytes[i + 5]] ^ t[1][bytes[i + 6]] ^ t[0][bytes[i + 7]];
    }
    for (; i < bytes.size(); ++i) crc = t[0][(crc ^ bytes[i]) & 0xFFu] ^ (crc >> 8);
    return ~crc;
}

}  // namespace pm
