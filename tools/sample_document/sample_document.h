// The full-size sample documents the build makes for tests and benchmarks.
#pragma once

#include <filesystem>
#include <string>

namespace sample_document {

// Code page 850 prose with CR LF, or UTF-8 prose dense with characters code page 850 lacks.
enum class Sample { Cp850, Utf8 };

// Where the build writes it.
std::filesystem::path path(Sample sample = Sample::Cp850);

// Its bytes. Throws std::runtime_error naming the file when it cannot be read.
std::string read(Sample sample = Sample::Cp850);

}  // namespace sample_document
