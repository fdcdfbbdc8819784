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

// The container of pm/formats/resource_forms.h, then the stored forms.
std::vector<std::uint8_t> pack_resources(const std::vector<StoredResource>& resources);

// A C++ source defining pm_resource_blob and pm_resource_blob_size over the container.
std::string blob_source(const std::vector<std::uint8_t>& blob);

}  // namespace rc
