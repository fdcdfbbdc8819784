// The frame of a build-time compiler's main: usage on options it does not understand, one
// line naming the compiler and the fault when compiling fails.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tools {

// Returns 2 after printing `usage` when the options were not understood, 1 after printing
// "<name>: <what went wrong>" when `compile` throws, otherwise 0.
int run_compiler(std::string_view name, std::string_view usage, bool options_understood,
                 const std::function<void()>& compile);

// The whole number an option's value gives (all of its text), or nothing when it is none.
std::optional<std::uint64_t> option_number(const std::string& text);

}  // namespace tools
