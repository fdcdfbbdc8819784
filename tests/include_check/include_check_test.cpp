// The include check: the tree's own layer table refuses the includes that cross the layers the
// wrong way, names the file and line, and refuses files and headers of no layer.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "tests/support/run_tool.h"
#include "tests/support/temp_files.h"

namespace {

// Runs the built include_check program on small trees in temporary folders and compares its exit
// code and output. check() takes a tree and a table file; check_files() first writes both, while
// the TreeTable tests put one generated file into a tree and hold it to the source tree's own
// table. The expected statuses are 0 for a tree that keeps to its layers, 1 for a refused include
// or file, and 2 for a table that cannot be used.
ToolResult check(const test_support::TempDir& tree, const std::filesystem::path& table) {
    return run_tool(quoted(built_program("include_check")) + " " + quoted(tree.path()) + " " + quoted(table));
}

// A tree of these files and its own table, checked.
ToolResult check_files(std::initializer_list<std::pair<const char*, const char*>> files,
                       std::string_view table) {
    test_support::TempDir tree;
    for (const auto& [name, contents] : files) tree.write(name, contents);
    // The table lies inside the checked tree. The exact outputs expected further down therefore
    // also show that layers.cmake itself is not reported as a file of no layer.
    return check(tree, tree.write("layers.cmake", table));
}

// The real table, so a change to the layers can turn edges in the list below from allowed to
// refused or back.
std::filesystem::path tree_table() {
    return source_root() / "layers.cmake";
}

struct Edge {
    const char* file;
    const char* header;
    bool allowed;
    // Listings show the edge.
    friend void PrintTo(const Edge& e, std::ostream* os) { *os << e.file << " -> " << e.header; }
};

class TreeTable : public ::testing::TestWithParam<Edge> {};

TEST_P(TreeTable, HoldsAnIncludeToTheLayers) {
    const Edge& e = GetParam();
    test_support::TempDir tree;
    tree.write(e.file, std::string("// A file.\n#include <string>\n#include \"") + e.header + "\"\n");
    const ToolResult r = check(tree, tree_table());
    if (e.allowed) {
        EXPECT_EQ(r.exit_code, 0) << r.output;
        EXPECT_EQ(r.output, "");
    } else {
        EXPECT_EQ(r.exit_code, 1) << r.output;
        // The match stops after "layer ", so renaming a layer in the tree's table does not break
        // this test.
        EXPECT_NE(r.output.find(std::string(e.file) + ":3: #include \"" + e.header + "\": layer "),
                  std::string::npos)
            << r.output;
    }
}

// Some rows pin a border from both sides: pm/core/anchor.cpp may include pm/display/display.h but
// not the terminal display beneath it, and input_parser.cpp may include platform/key_codes.h but
// not platform/window.h.
const Edge kEdges[] = {
    {"app/status_line.cpp", "platform/window.h", true},
    {"document/transfer.cpp", "resources/ids.h", true},
    {"search/find.cpp", "app/editor_state.h", true},
    {"app/status_line.cpp", "pm/core/state.h", false},
    {"keyboard/subclass.cpp", "pm/display/display.h", false},
    {"app/main.cpp", "pm/system/install_platform.h", true},
    {"pm/core/anchor.cpp", "pm/display/display.h", true},
    {"pm/core/anchor.cpp", "pm/display/terminal/terminal_display.h", false},
    {"pm/core/builtin_classes.cpp", "pm/controls/controls.h", false},
    {"pm/core/windows.cpp", "app/entry.h", false},
    {"pm/menu/menu_text.cpp", "pm/mle/edit_model.h", false},
    {"pm/menu/menu_text.cpp", "pm/formats/cp850_case.h", true},
    {"pm/controls/control_metrics.h", "pm/menu/menu_text.h", false},
    {"pm/display/cell_grid.cpp", "platform/window.h", false},
    {"pm/display/terminal/input_parser.cpp", "platform/key_codes.h", true},
    {"pm/display/terminal/input_parser.cpp", "platform/window.h", false},
    {"pm/display/memory/memory_display.cpp", "pm/core/state.h", false},
    {"platform/window.h", "platform/key_codes.h", true},
    {"platform/key_codes.h", "platform/types.h", false},
    {"tools/rc/main.cpp", "pm/formats/resource_types.h", true},
    {"tools/rc/main.cpp", "pm/core/resources.h", false},
    {"tests/core/queue_test.cpp", "pm/core/state.h", true},
};
INSTANTIATE_TEST_SUITE_P(Edges, TreeTable, ::testing::ValuesIn(kEdges));

TEST(IncludeCheck, NamesEveryOffendingLineAndPassesTheOthers) {
    const ToolResult r =
        check_files({{"low/a.h", "#pragma once\n"},
                     {"high/b.cpp", "#include \"low/a.h\"\n#include \"high/b.h\"\n"},
                     {"low/c.cpp",
                      "#include \"low/a.h\"\n\n  #  include \"high/b.h\"  // back\n#include \"high/b.h\"\n"}},
                    "# layer  paths  may use\n"
                    "morvex_layer(low   low)\n"
                    "morvex_layer(high  high\n"
                    "             USES low)\n");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.output,
              "low/c.cpp:3:   #  include \"high/b.h\"  // back: layer low may not use layer high\n"
              "low/c.cpp:4: #include \"high/b.h\": layer low may not use layer high\n");
}

TEST(IncludeCheck, AFileOfTheLongestListedFolderBelongsToItsLayer) {
    const ToolResult r =
        check_files({{"base/x.h", "#pragma once\n"}, {"base/inner/y.cpp", "#include \"base/x.h\"\n"}},
                    "morvex_layer(base base)\nmorvex_layer(inner base/inner)\n");
    EXPECT_EQ(r.exit_code, 1);
    // The file lies under both base and base/inner. By the shorter folder this would be an include
    // within one layer and pass; by the longer one the file belongs to inner, which uses nothing.
    EXPECT_EQ(r.output, "base/inner/y.cpp:1: #include \"base/x.h\": layer inner may not use layer base\n");
}

TEST(IncludeCheck, RefusesFilesAndHeadersOfNoLayer) {
    const ToolResult r =
        check_files({{"known/a.cpp", "#include \"unknown/b.h\"\n"}, {"unknown/b.h", "#pragma once\n"}},
                    "morvex_layer(known known)\n");
    EXPECT_EQ(r.exit_code, 1);
    EXPECT_EQ(r.output,
              "known/a.cpp:1: #include \"unknown/b.h\": unknown/b.h belongs to no layer of the table\n"
              "unknown/b.h:0: the file belongs to no layer of the table\n");
}

TEST(IncludeCheck, LeavesOutHiddenAndBuildFolders) {
    const ToolResult r = check_files({{"build/test/gen.cpp", "#include \"a/b.h\"\n"},
                                      {".hidden/x.cpp", "#include \"a/b.h\"\n"},
                                      {"notes/readme.txt", "#include \"a/b.h\"\n"}},
                                     "morvex_layer(a a)\n");
    // Only layer a is declared, so any of these files would be refused as belonging to no layer if
    // it were checked. Status 0 shows that they were passed over, the .txt file included.
    EXPECT_EQ(r.exit_code, 0) << r.output;
}

TEST(IncludeCheck, RefusesATableThatUsesAnUndeclaredLayer) {
    const ToolResult r = check_files({}, "morvex_layer(a a USES b)\n");
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_NE(r.output.find("layer a uses b, which is not declared"), std::string::npos) << r.output;
}

}  // namespace
