// The numbers of the predefined window classes: a class handle WC_* is kPredefinedClass with the
// number in its low half, and a stored dialog template names a control's class by its number.
#pragma once

#include <cstdint>

namespace pm {

inline constexpr std::uint32_t kPredefinedClass = 0xFFFF0000;

inline constexpr std::uint16_t kFrameClass = 1;
inline constexpr std::uint16_t kComboBoxClass = 2;
inline constexpr std::uint16_t kButtonClass = 3;
inline constexpr std::uint16_t kMenuClass = 4;
inline constexpr std::uint16_t kStaticClass = 5;
inline constexpr std::uint16_t kEntryFieldClass = 6;
inline constexpr std::uint16_t kListBoxClass = 7;
inline constexpr std::uint16_t kScrollBarClass = 8;
inline constexpr std::uint16_t kTitleBarClass = 9;
inline constexpr std::uint16_t kMleClass = 10;

}  // namespace pm
