// Reading the little-endian numbers of stored forms (resources, the help library).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace pm {

// The 16- and 32-bit numbers at a byte offset; the caller has checked that they lie inside.
inline std::uint16_t le16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}
inline std::uint32_t le32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return std::uint32_t{le16(bytes, at)} | (std::uint32_t{le16(bytes, at + 2)} << 16);
}

}  // namespace pm
