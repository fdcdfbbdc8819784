// Temporary directories and files for tests, removed at the end, and a scoped working directory.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace test_support {

// A fresh directory under the system's temporary directory, removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The path of a name in the directory (the file need not exist).
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }
    // Writes a file of these bytes (creating directories on the way) and returns its path.
    std::filesystem::path write(std::string_view name, std::string_view bytes) const;

private:
    std::filesystem::path path_;
};

// The whole contents of a file, or nothing when it cannot be read.
std::optional<std::string> read_file(const std::filesystem::path& file);
bool file_exists(const std::filesystem::path& file);

// Makes a directory the working directory and goes back to the old one at the end.
class WorkingDirectory {
public:
    explicit WorkingDirectory(const std::filesystem::path& directory);
    ~WorkingDirectory();
    WorkingDirectory(const WorkingDirectory&) = delete;
    WorkingDirectory& operator=(const WorkingDirectory&) = delete;

private:
    std::filesystem::path previous_;
};

}  // namespace test_support
