// The types of the stored resources, as the resource compiler files them and the window system
// looks them up.
#pragma once

#include <cstdint>

namespace pm {

inline constexpr std::uint16_t RT_POINTER = 1;
inline constexpr std::uint16_t RT_MENU = 3;
inline constexpr std::uint16_t RT_DIALOG = 4;
inline constexpr std::uint16_t RT_ACCELTABLE = 8;
inline constexpr std::uint16_t RT_HELPTABLE = 18;
inline constexpr std::uint16_t RT_HELPSUBTABLE = 19;

}  // namespace pm
