// Holding the quoted includes of the tree's C++ files to the layer table.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/include_check/layer_table.h"

namespace include_check {

// An include the table does not allow, or a file that belongs to no layer (line 0).
struct Violation {
    std::string file;  // relative to the source root
    int line = 0;
    std::string text;  // the offending line
    std::string reason;
};

// The whole contents of a file; throws std::runtime_error naming it when it cannot be read.
std::string read_whole(const std::filesystem::path& file);

// The violations of one file, given its path in the tree and its contents.
std::vector<Violation> check_file(const LayerTable& table, std::string_view path, std::string_view contents);

// The violations of every C++ file (.h, .cpp) below the source root; hidden folders and the
// build folders (build*) at the root are left out. Files come in the order of their paths.
std::vector<Violation> check_tree(const LayerTable& table, const std::filesystem::path& root);

// "file:line: text: reason", for the report.
std::string describe(const Violation& violation);

}  // namespace include_check
