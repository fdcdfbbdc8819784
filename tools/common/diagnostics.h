// Compile errors of the build-time compilers: where in which file, and what is wrong.
#pragma once

#include <stdexcept>
#include <string>

namespace tools {

struct Location {
    std::string file;
    int line = 0;
};

class CompileError : public std::runtime_error {
public:
    CompileError(const Location& where, const std::string& message)
        : std::runtime_error(where.file + ":" + std::to_string(where.line) + ": " + message) {}
};

[[noreturn]] inline void fail(const Location& where, const std::string& message) {
    throw CompileError(where, message);
}

}  // namespace tools

namespace rc {
using tools::CompileError;
using tools::fail;
using tools::Location;
}  // namespace rc
