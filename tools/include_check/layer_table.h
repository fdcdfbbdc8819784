// The layer table: each layer's folders and files and the layers it may use, as the
// morvex_layer(...) declarations of the build state them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace include_check {

struct Layer {
    std::string name;
    std::vector<std::string> paths;  // folders and files, relative to the source root
    std::vector<std::string> uses;   // names of the layers it may use
    bool uses_everything = false;    // USES *
};

class LayerTable {
public:
    // Throws std::runtime_error when a layer uses one the table does not declare.
    explicit LayerTable(std::vector<Layer> layers);

    // The layer of a path of the tree: that of its longest listed folder or file, or nullptr.
    const Layer* layer_of(std::string_view path) const;
    // Whether a file of `from` may include a header of `to`.
    static bool may_use(const Layer& from, const Layer& to);

private:
    std::vector<Layer> layers_;
};

// Reads the morvex_layer(<name> <path>... [USES <layer>... | USES *]) declarations of a build
// file; everything else in it is left alone. Throws std::runtime_error on a malformed one.
LayerTable parse_layer_table(std::string_view text);

}  // namespace include_check
