// Finds the quoted includes of each file and the layers on both ends.
#include "tools/include_check/include_check.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace include_check {

namespace {

// The header named by a line of the form #include "...", or nothing.
std::string_view quoted_include(std::string_view line) {
    // Blanks are allowed before the '#', between it and the word include, and before the quote. An
    // include in angle brackets yields an empty view, as does any other line.
    const std::size_t hash = line.find_first_not_of(" \t");
    if (hash == std::string_view::npos || line[hash] != '#') return {};
    std::string_view rest = line.substr(hash + 1);
    // With nothing but blanks left, the search gives npos; the min turns that into the full
    // length, since remove_prefix must not go past the end.
    rest.remove_prefix(std::min(rest.find_first_not_of(" \t"), rest.size()));
    if (!rest.starts_with("include")) return {};
    rest.remove_prefix(std::string_view("include").size());
    rest.remove_prefix(std::min(rest.find_first_not_of(" \t"), rest.size()));
    if (!rest.starts_with('"')) return {};
    // The search starts behind the opening quote. In "a/b.h" the closing quote is at 6, so the 5
    // characters from position 1 are the header.
    const std::size_t close = rest.find('"', 1);
    return close == std::string_view::npos ? std::string_view{} : rest.substr(1, close - 1);
}

bool is_cpp_file(const std::filesystem::path& path) {
    return path.extension() == ".h" || path.extension() == ".cpp";
}

}  // namespace

std::string read_whole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<Violation> check_file(const LayerTable& table, std::string_view path, std::string_view contents) {
    const Layer* from = table.layer_of(path);
    // Without a layer for the file there is nothing to compare its includes with, so this is its
    // single violation.
    if (!from) return {{std::string(path), 0, {}, "the file belongs to no layer of the table"}};
    std::vector<Violation> found;
    int number = 0;
    for (std::size_t at = 0; at < contents.size();) {
        // A last line without a newline ends at the end of the contents. The step to end + 1 then
        // passes the size and stops the loop.
        const std::size_t end = std::min(contents.find('\n', at), contents.size());
        const std::string_view line = contents.substr(at, end - at);
        ++number;
        at = end + 1;
        const std::string_view header = quoted_include(line);
        if (header.empty()) continue;
        // The header is looked up exactly as written, so it has to be a path from the source root
        // to match the table; a bare file name matches only if the table lists it.
        const Layer* to = table.layer_of(header);
        if (!to)
            found.push_back({std::string(path), number, std::string(line),
                             std::string(header) + " belongs to no layer of the table"});
        else if (!LayerTable::may_use(*from, *to))
            found.push_back({std::string(path), number, std::string(line),
                             "layer " + from->name + " may not use layer " + to->name});
    }
    return found;
}

std::vector<Violation> check_tree(const LayerTable& table, const std::filesystem::path& root) {
    std::vector<std::filesystem::path> files;
    for (auto it = std::filesystem::recursive_directory_iterator(root);
         it != std::filesystem::recursive_directory_iterator(); ++it) {
        // Layers list their paths relative to the root, so the root is taken off before any
        // lookup.
        const std::filesystem::path relative = it->path().lexically_relative(root);
        const std::string name = relative.filename().string();
        // Depth 0 means directly below the root: a folder build-x there is left out, but
        // tools/build-x is searched.
        if (name.starts_with('.') || (it.depth() == 0 && it->is_directory() && name.starts_with("build"))) {
            // The continue alone would skip just the folder's own entry; the iterator would still
            // go down into it.
            if (it->is_directory()) it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file() && is_cpp_file(relative)) files.push_back(relative);
    }
    // The directory iterator gives no fixed order, so sorting keeps the report the same from run
    // to run.
    std::sort(files.begin(), files.end());
    std::vector<Violation> found;
    for (const std::filesystem::path& file : files) {
        const std::vector<Violation> in_file =
            check_file(table, file.generic_string(), read_whole(root / file));
        found.insert(found.end(), in_file.begin(), in_file.end());
    }
    return found;
}

std::string describe(const Violation& violation) {
    return violation.file + ":" + std::to_string(violation.line) + ": " +
           (violation.text.empty() ? "" : violation.text + ": ") + violation.reason;
}

}  // namespace include_check
