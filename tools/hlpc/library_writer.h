// Writes panels in the help library's file format.
#pragma once

#include <cstdint>
#include <vector>

#include "pm/formats/help_library.h"

namespace hlpc {

// The panels must be in ascending order of number.
std::vector<std::uint8_t> write_library(const std::vector<pm::help::Panel>& panels);

}  // namespace hlpc
