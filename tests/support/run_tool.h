// Running a build-time compiler from a test and collecting what it says.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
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

// A folder of its own for one test's files, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder() : path_(std::filesystem::temp_directory_path() / ("morvex-tool-test-" + std::to_string(getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() { std::filesystem::remove_all(path_); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::filesystem::path write(const std::string& name, const std::string& contents) const {
        std::ofstream(path_ / name, std::ios::binary) << contents;
        return path_ / name;
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};
