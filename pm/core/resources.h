// The resources linked into the executable, found by type and id.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace pm {

inline constexpr std::uint16_t RT_POINTER = 1;
inline constexpr std::uint16_t RT_MENU = 3;
inline constexpr std::uint16_t RT_DIALOG = 4;
inline constexpr std::uint16_t RT_ACCELTABLE = 8;
inline constexpr std::uint16_t RT_HELPTABLE = 18;
inline constexpr std::uint16_t RT_HELPSUBTABLE = 19;

// The stored bytes of a resource, or nothing when the executable has none of that type and id.
std::optional<std::span<const std::uint8_t>> find_resource(std::uint16_t type, std::uint16_t id);

}  // namespace pm
