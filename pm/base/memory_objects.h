// Memory objects of the base services: exactly the requested size, 0 bytes included.
#pragma once

#include <cstddef>

#include "platform/base.h"

namespace pm {

// The largest memory object granted; bigger requests get ERROR_NOT_ENOUGH_MEMORY.
inline constexpr ULONG kMaxMemoryObject = 512UL * 1024 * 1024;

// How many memory objects are allocated and not yet freed.
std::size_t live_memory_objects();

}  // namespace pm
