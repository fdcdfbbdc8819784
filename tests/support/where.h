// Where a test helper was called from, taken as a default argument: the caller's file and line,
// for failures reported at the test's own line.
#pragma once

namespace test_support {

class Where {
public:
    constexpr Where() = default;
    static constexpr Where current(const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
        return Where(file, line);
    }
    constexpr const char* file_name() const { return file_; }
    constexpr int line() const { return line_; }

private:
    constexpr Where(const char* file, int line) : file_(file), line_(line) {}
    const char* file_ = "";
    int line_ = 0;
};

}  // namespace test_support
