// include_check: holds every quoted #include of the source tree to the layer table and names
// each one the table does not allow, with its file and line.
#include <cstdio>
#include <exception>

#include "tools/include_check/include_check.h"
#include "tools/include_check/layer_table.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: include_check SOURCE_ROOT LAYER_TABLE\n");
        return 2;
    }
    try {
        const include_check::LayerTable table =
            include_check::parse_layer_table(include_check::read_whole(argv[2]));
        const auto violations = include_check::check_tree(table, argv[1]);
        for (const auto& v : violations) std::printf("%s\n", include_check::describe(v).c_str());
        return violations.empty() ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "include_check: %s\n", e.what());
        return 2;
    }
}
