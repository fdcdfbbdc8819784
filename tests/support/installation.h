// The built editor installed with `cmake --install` into a scratch prefix whose path has a
// space, removed at the end.
#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "tests/support/temp_files.h"

namespace test_support {

class Installation {
public:
    Installation();
    const std::filesystem::path& prefix() const { return prefix_; }
    std::filesystem::path editor() const { return prefix_ / "bin" / "morvex"; }
    std::filesystem::path help_library() const { return prefix_ / "share" / "morvex" / "MORVEX.HLP"; }
    // Every file below the prefix, relative to it.
    std::set<std::string> files() const;
    // Moves the whole prefix to another folder, as when an installation is relocated.
    void move(const std::string& new_name);
    // A folder beside the prefix, for the tests' own files.
    const TempDir& scratch() const { return root_; }

private:
    TempDir root_;
    std::filesystem::path prefix_;
};

// The files below a folder, relative to it.
std::set<std::string> files_below(const std::filesystem::path& folder);

// What `cmake --install` puts below the prefix, relative to it: the terminal editor's files (the
// package morvex), the desktop window program's (the package morvex-window), and both.
extern const std::set<std::string> kEditorFiles;
extern const std::set<std::string> kWindowFiles;
std::set<std::string> installed_files();

}  // namespace test_support
