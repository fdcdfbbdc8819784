// The program's resources, handed over at start and found by type and id.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "pm/formats/resource_types.h"

namespace pm {

// The container of stored resources that rc writes and the program links in; set before the first
// lookup.
void set_resources(std::span<const std::uint8_t> container);

// The stored bytes of a resource, or nothing when the program has none of that type and id.
std::optional<std::span<const std::uint8_t>> find_resource(std::uint16_t type, std::uint16_t id);

}  // namespace pm
