// The resources linked into the executable, found by type and id.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "pm/formats/resource_types.h"

namespace pm {

// The stored bytes of a resource, or nothing when the executable has none of that type and id.
std::optional<std::span<const std::uint8_t>> find_resource(std::uint16_t type, std::uint16_t id);

}  // namespace pm
