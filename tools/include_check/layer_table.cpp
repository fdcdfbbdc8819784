// Reading the layer declarations and finding the layer of a path.
#include "tools/include_check/layer_table.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace include_check {

namespace {

// Reads layer declarations out of a build file's text and answers which layer a path belongs to
// and whether one layer may use another. parse_layer_table finds each declaration,
// parse_declaration splits its words into a Layer, and the LayerTable constructor checks the names
// once all layers are known. Lookups hand out pointers into the table's own vector, so these are
// valid only while the table lives.
constexpr std::string_view kDeclaration = "morvex_layer(";

// Whether `path` is `listed` or lies in the folder `listed`.
bool lies_in(std::string_view path, std::string_view listed) {
    // The slash test keeps a folder from matching a longer name: "pm" holds "pm/a.h" but not
    // "pmx/a.h".
    return path == listed ||
           (path.size() > listed.size() && path.starts_with(listed) && path[listed.size()] == '/');
}

Layer parse_declaration(std::string_view arguments, int line) {
    std::istringstream words{std::string(arguments)};
    Layer layer;
    if (!(words >> layer.name))
        throw std::runtime_error("line " + std::to_string(line) + ": a layer without a name");
    // Words before USES are paths and words after it are layer names. A '*' after USES sets the
    // flag and is not stored as a name, so the table does not look for a layer called '*'.
    bool in_uses = false;
    for (std::string word; words >> word;) {
        if (word == "USES")
            in_uses = true;
        else if (in_uses && word == "*")
            layer.uses_everything = true;
        else
            (in_uses ? layer.uses : layer.paths).push_back(word);
    }
    if (layer.paths.empty())
        throw std::runtime_error("line " + std::to_string(line) + ": layer " + layer.name +
                                 " lists no folder or file");
    return layer;
}

}  // namespace

LayerTable::LayerTable(std::vector<Layer> layers) : layers_(std::move(layers)) {
    // This needs the complete list, which lets a layer use one that is declared further down.
    for (const Layer& layer : layers_)
        for (const std::string& used : layer.uses)
            if (std::none_of(layers_.begin(), layers_.end(), [&](const Layer& l) { return l.name == used; }))
                throw std::runtime_error("layer " + layer.name + " uses " + used + ", which is not declared");
}

const Layer* LayerTable::layer_of(std::string_view path) const {
    const Layer* found = nullptr;
    std::size_t longest = 0;
    for (const Layer& layer : layers_)
        for (const std::string& listed : layer.paths)
            if (lies_in(path, listed) && listed.size() > longest) {
                // For "pm/formats/x.h", a layer listing "pm/formats" (10 characters) beats one
                // listing "pm" (2), in either order. At equal length the layer declared first
                // stays.
                found = &layer;
                longest = listed.size();
            }
    return found;
}

bool LayerTable::may_use(const Layer& from, const Layer& to) {
    // A layer is recognised as itself by address, so both arguments should come from layer_of on
    // the same table.
    return &from == &to || from.uses_everything ||
           std::find(from.uses.begin(), from.uses.end(), to.name) != from.uses.end();
}

LayerTable parse_layer_table(std::string_view text) {
    std::vector<Layer> layers;
    int line = 1;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = std::min(text.find('\n', at), text.size());
        std::string_view row = text.substr(at, end - at);
        const std::size_t start = row.find_first_not_of(" \t");
        // The declaration must be the first thing on its row, so one behind a '#' is passed over.
        if (start != std::string_view::npos && row.substr(start).starts_with(kDeclaration)) {
            const int first_line = line;
            std::size_t close = text.find(')', at);
            if (close == std::string_view::npos)
                throw std::runtime_error("line " + std::to_string(first_line) +
                                         ": morvex_layer( is not closed");
            const std::size_t open = at + start + kDeclaration.size();
            std::string_view arguments = text.substr(open, close - open);
            line += static_cast<int>(std::count(arguments.begin(), arguments.end(), '\n'));
            layers.push_back(parse_declaration(arguments, first_line));
            // Reading goes on after the row with the closing parenthesis; whatever else stands on
            // that row is skipped.
            end = std::min(text.find('\n', close), text.size());
        }
        at = end + 1;
        ++line;
    }
    return LayerTable(std::move(layers));
}

}  // namespace include_check
