// The shared temporary directory as the base service tests see it (real path, names with
// drive and backslashes, the entries left in it) and small file helpers.
#pragma once

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/temp_files.h"

namespace test_files {

// The bytes of a file; empty when it cannot be read.
inline std::string contents(const std::string& path) {
    return test_support::read_file(path).value_or("");
}

inline void write(const std::string& path, std::string_view bytes, mode_t mode = 0644) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ::chmod(path.c_str(), mode);
}

// A recognisable text of the given length, lines of 32 bytes ending in CR LF.
inline std::string text_of_size(std::size_t size, char first = 'a') {
    std::string text(size, ' ');
    for (std::size_t i = 0; i < size; ++i)
        text[i] = i % 32 == 30 ? '\r' : i % 32 == 31 ? '\n' : static_cast<char>(first + i % 26);
    return text;
}

// The file's own status (a symbolic link's, not its target's).
inline struct stat status(const std::string& path) {
    struct stat st {};
    ::lstat(path.c_str(), &st);
    return st;
}

class ScratchDir {
public:
    // The real path, so that it compares equal to what the current directory reports.
    const std::string& root() const { return root_; }
    std::string path(std::string_view name) const { return root_ + "/" + std::string(name); }
    // The name of a file in it as the base services write it: "C:\tmp\...\name".
    std::string dos_name(std::string_view name) const {
        std::string dos = "C:" + path(name);
        std::replace(dos.begin(), dos.end(), '/', '\\');
        return dos;
    }
    // The names of its entries, sorted; shows left-over side files.
    std::vector<std::string> entries(std::string_view sub = "") const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(sub.empty() ? root_ : path(sub)))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    test_support::TempDir dir_;
    std::string root_ = std::filesystem::canonical(dir_.path()).string();
};

}  // namespace test_files
