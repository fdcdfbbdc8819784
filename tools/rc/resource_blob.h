// The container that carries every stored resource into the executable, and its C++ source.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rc {

struct StoredResource {
    std::uint16_t type = 0;
    std::uint16_t id = 0;
    std::vector<std::uint8_t> bytes;
};

// "MXRS", a 32-bit entry count, then per entry: 16-bit type, 16-bit id, 32-bit offset from the
// container's first byte, 32-bit length; then the stored forms. All numbers little-endian.
std::vector<std::uint8_t> pack_resources(const std::vector<StoredResource>& resources);

// A C++ source defining pm_resource_blob and pm_resource_blob_size over the container.
std::string blob_source(const std::vector<std::uint8_t>& blob);

}  // namespace rc
