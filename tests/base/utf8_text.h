// Host names written in tests as UTF-8 (u8 literals), beside the program's code page 850 literals.
#pragma once

#include <string>
#include <string_view>

namespace test_files {

// The bytes of a UTF-8 literal, as the host writes a name.
inline std::string utf8(std::u8string_view text) {
    return {reinterpret_cast<const char*>(text.data()), text.size()};
}

}  // namespace test_files
