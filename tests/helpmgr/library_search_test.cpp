// The search for the help library: the order of the folders and the first folder holding it.
#include "pm/helpmgr/library_search.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/temp_files.h"

namespace {

using pm::help::SearchPlaces;
using Paths = std::vector<std::filesystem::path>;

// Checks the search for the help library in three steps: the list of folders made from the search
// places, the relative path from a program to its data folder, and the choice of the first folder
// that really holds the file. The first two work on paths alone and need nothing on disk. The last
// builds a small tree in a temporary folder and runs the whole search there.
TEST(LibrarySearch, FoldersComeInTheirOrder) {
    const struct {
        const char* name;
        SearchPlaces places;
        Paths folders;
    } cases[] = {
        {"no HELP",
         {"", "/opt/morvex/bin/morvex", "../share/morvex", "/usr/local/share/morvex"},
         {"/opt/morvex/bin", "/opt/morvex/share/morvex", "/usr/local/share/morvex", "."}},
        {"HELP first, in its own order, empty entries skipped",
         {"/a b/help::rel/dir:", "/p/bin/morvex", "../share/morvex", "/usr/share/morvex"},
         {"/a b/help", "rel/dir", "/p/bin", "/p/share/morvex", "/usr/share/morvex", "."}},
        {"unknown executable", {":", "", "../share/morvex", "/usr/share/morvex"}, {"/usr/share/morvex", "."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The vectors are compared whole, so the order and any extra folder count. The relative
        // data path is joined to the program's folder and normalised: /opt/morvex/bin with
        // ../share/morvex gives /opt/morvex/share/morvex. Without a known executable both folders
        // derived from it drop out, and the current folder stays last.
        EXPECT_EQ(pm::help::library_folders(c.places), c.folders);
    }
}

TEST(LibrarySearch, EachInstalledProgramSeesTheDataFolderFromItsOwnFolder) {
    // The two programs sit at different depths below the prefix, so one relative path can't serve
    // both: from bin it climbs one level, from libexec/morvex two.
    for (const std::filesystem::path program : {"/moved/bin/morvex", "/moved/libexec/morvex/morvex-window"}) {
        SCOPED_TRACE(program);
        EXPECT_EQ((program.parent_path() / pm::help::data_from_folder_of(program)).lexically_normal(),
                  "/moved/share/morvex");
    }
}

TEST(LibrarySearch, TheFirstFolderHoldingTheLibraryWins) {
    test_support::TempDir root;
    // The blank in the name shows that paths are taken whole and not split at blanks.
    const auto prefix = root / "moved prefix";
    root.write("moved prefix/bin/morvex", "");
    const auto installed = root.write("moved prefix/share/morvex/MORVEX.HLP", "installed");
    const auto chosen = root.write("chosen/MORVEX.HLP", "chosen");
    root.write("not a file/MORVEX.HLP/inside", "");
    const auto compiled_in = root.write("compiled in/MORVEX.HLP", "compiled in");
    const std::string data_from_bin = "../share/morvex";
    // Every place that should fail points at a folder missing from the tree, except "not a file":
    // there MORVEX.HLP is itself a folder, so a check for mere existence would wrongly stop at it.
    const struct {
        const char* name;
        std::string help;
        std::filesystem::path executable, installed_data;
        std::optional<std::filesystem::path> found;
    } cases[] = {
        {"the prefix the editor sits in", "", prefix / "bin/morvex", root / "nowhere", installed},
        {"a folder of HELP before it", (root / "nowhere").string() + ":" + (root / "chosen").string(),
         prefix / "bin/morvex", root / "nowhere", chosen},
        {"a folder of that name is no library", (root / "not a file").string(), prefix / "bin/morvex",
         root / "nowhere", installed},
        {"the compiled-in folder when the prefix lacks it", "", root / "elsewhere/bin/morvex",
         root / "compiled in", compiled_in},
        {"nowhere", "", root / "elsewhere/bin/morvex", root / "nowhere", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The search ends with the current folder, so it is moved to the root of the tree, which
        // has no MORVEX.HLP directly in it. Otherwise a library lying where the tests are started
        // could turn up in the "nowhere" case.
        const test_support::WorkingDirectory working(root.path());
        const auto found = pm::help::find_library_file(
            "MORVEX.HLP", SearchPlaces{c.help, c.executable, data_from_bin, c.installed_data});
        // A hit through the prefix reads bin/../share/morvex, so it is normalised before the
        // comparison; an empty result passes through unchanged.
        EXPECT_EQ(found ? found->lexically_normal() : found, c.found);
    }
}

}  // namespace
