// The input parser's split rule: bytes parsed whole, split in two at any place, or fed one at
// a time give the same events.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace test_support {

// Checks the rule for the input with the parsers of a UTF-8 terminal and of a Latin-1 terminal
// with key strings of its own (Shift+Tab as ESC Tab, F5 as ESC O t); describes the first split that gave
// other events, or nothing.
std::optional<std::string> split_rule_violation(std::string_view input);

}  // namespace test_support
