// Running a build-time compiler from a test and collecting what it says.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

// The build's programs sit beside the editor; the source tree holds the test data folder.
inline std::filesystem::path built_program(const char* name) {
    return std::filesystem::path(MORVEX_BINARY).parent_path() / name;
}
inline std::filesystem::path source_root() { return std::filesystem::path(MORVEX_TEST_DATA).parent_path().parent_path(); }

struct ToolResult {
    int exit_code = -1;
    std::string output;  // standard output and standard error
};

inline std::string quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

inline ToolResult run_tool(const std::string& command) {
    ToolResult result;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return result;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) result.output += buffer;
    int status = pclose(pipe);
    result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}
