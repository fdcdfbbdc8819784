// Reading little-endian fields of a stored resource in the tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <string>

#include "pm/core/resources.h"

inline std::uint16_t u16_at(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}
inline std::uint32_t u32_at(std::span<const std::uint8_t> b, std::size_t at) {
    return u16_at(b, at) | static_cast<std::uint32_t>(u16_at(b, at + 2)) << 16;
}
// The NUL-terminated text at `at`.
inline std::string text_at(std::span<const std::uint8_t> b, std::size_t at) {
    std::string s;
    while (at < b.size() && b[at] != 0) s.push_back(static_cast<char>(b[at++]));
    return s;
}

// The stored bytes of a resource the executable must have.
inline std::span<const std::uint8_t> resource(std::uint16_t type, std::uint16_t id) {
    auto found = pm::find_resource(type, id);
    EXPECT_TRUE(found.has_value()) << "resource type " << type << " id " << id;
    return found.value_or(std::span<const std::uint8_t>{});
}
