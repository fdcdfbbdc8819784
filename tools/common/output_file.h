// Writing a compiler's output file so that a failed run leaves no half-written file behind.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace tools {

// Writes `contents` beside `path` and renames it into place, making its folder when it is
// missing; throws when it cannot.
void write_output_file(const std::filesystem::path& path, std::string_view contents);

inline void write_output_file(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    write_output_file(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace tools
