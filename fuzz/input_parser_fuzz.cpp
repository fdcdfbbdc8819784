// libFuzzer target: the input parser keeps its split rule for any bytes, and never crashes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "tests/support/parser_split_rule.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 256) return 0;  // each split is parsed again: keep inputs short
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (const auto violation = test_support::split_rule_violation(input)) {
        std::fprintf(stderr, "split rule broken: %s\n", violation->c_str());
        std::abort();
    }
    return 0;
}
