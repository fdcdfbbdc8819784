// The full-size sample document the build makes for tests and benchmarks.
#pragma once

#include <filesystem>
#include <string>

namespace sample_document {

// Where the build writes it.
std::filesystem::path path();

// Its bytes. Throws std::runtime_error naming the file when it cannot be read.
std::string read();

}  // namespace sample_document
