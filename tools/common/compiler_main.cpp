// The frame of a build-time compiler's main: usage, and the fault that stopped compiling.
#include "tools/common/compiler_main.h"

#include <exception>
#include <iostream>

namespace tools {

int run_compiler(std::string_view name, std::string_view usage, bool options_understood,
                 const std::function<void()>& compile) {
    if (!options_understood) {
        std::cerr << "usage: " << usage << "\n";
        return 2;
    }
    try {
        compile();
    } catch (const std::exception& e) {
        std::cerr << name << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}

std::optional<std::uint64_t> option_number(const std::string& text) {
    std::size_t used = 0;
    try {
        const std::uint64_t n = std::stoull(text, &used);
        if (used == text.size()) return n;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

}  // namespace tools
