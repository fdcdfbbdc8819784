// Runs a program without a terminal (a new session, standard input from /dev/null) and
// collects its exit status, standard output and standard error apart.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace installation_tests {

struct ProgramOutput {
    int exit_code = -1;  // 128 + the signal's number when a signal ended it
    std::string out;
    std::string err;
};

// Standard output goes to `stdout_path` instead when one is given (such as /dev/full).
ProgramOutput run_program(const std::filesystem::path& program, const std::vector<std::string>& args,
                          const std::filesystem::path& stdout_path = {});

}  // namespace installation_tests
