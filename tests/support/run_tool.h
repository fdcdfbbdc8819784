// Running a build-time compiler from a test and collecting what it says.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

// The build's programs sit beside the editor; the source tree holds the test data folder.
inline std::filesystem::path built_program(const char* name) {
    return std::filesystem::path(MORVEX_BINARY).parent_path() / name;
}
inline std::filesystem::path source_root() {
    return std::filesystem::path(MORVEX_TEST_DATA).parent_path().parent_path();
}

struct ToolResult {
    int exit_code = -1;
    std::string output;  // standard output and standard error
};

inline std::string quoted(const std::filesystem::path& p) {
    return "'" + p.string() + "'";
}

// Command-line arguments with every placeholder such as "{OUT}" replaced by its path, quoted.
inline std::string with_paths(
    std::string arguments, std::initializer_list<std::pair<std::string_view, std::filesystem::path>> paths) {
    for (const auto& [placeholder, path] : paths) {
        const std::string value = quoted(path);
        for (auto at = arguments.find(placeholder); at != std::string::npos;
             at = arguments.find(placeholder, at + value.size()))
            arguments.replace(at, placeholder.size(), value);
    }
    return arguments;
}

// Whether the shell finds a program of that name, for tests that need one the system may lack.
inline bool is_on_path(const std::string& program) {
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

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
