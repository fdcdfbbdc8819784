// Installing the build into a scratch prefix.
#include "tests/support/installation.h"

#include <gtest/gtest.h>

#include "tests/support/run_tool.h"

namespace test_support {

// Runs the build's install step into a folder of the test's own and lists what arrived there. The
// constructor installs, files() walks the prefix as it stands at that moment, and move() renames
// the folder and follows it. The sets hold relative paths, so they compare directly with files()
// before and after a move.
const std::set<std::string> kEditorFiles = {
    "bin/morvex",
    "share/morvex/MORVEX.HLP",
    "share/man/man1/morvex.1.gz",
    "share/man/de/man1/morvex.1.gz",
    "share/doc/morvex/README.md",
    "share/doc/morvex/copyright",
    "share/doc/morvex/changelog.gz",
    "share/lintian/overrides/morvex",
};

const std::set<std::string> kWindowFiles = {
    "libexec/morvex/morvex-window",
    "share/applications/morvex.desktop",
    "share/metainfo/morvex.metainfo.xml",
    "share/icons/hicolor/16x16/apps/morvex.png",
    "share/icons/hicolor/32x32/apps/morvex.png",
    "share/icons/hicolor/48x48/apps/morvex.png",
    "share/icons/hicolor/64x64/apps/morvex.png",
    "share/icons/hicolor/128x128/apps/morvex.png",
    "share/doc/morvex-window/copyright",
    "share/doc/morvex-window/changelog.gz",
    "share/lintian/overrides/morvex-window",
};

std::set<std::string> installed_files() {
    std::set<std::string> files = kEditorFiles;
    files.insert(kWindowFiles.begin(), kWindowFiles.end());
    return files;
}

// root_ is declared before prefix_, so it already exists when the path is built from it.
Installation::Installation() : prefix_(root_ / "pre fix") {
    const ToolResult installed = run_tool(quoted(CMAKE_COMMAND) + " --install " + quoted(MORVEX_BUILD_DIR) +
                                          " --prefix " + quoted(prefix_));
    // A failed install marks the test as failed but does not stop it; its body still runs on
    // whatever was installed.
    EXPECT_EQ(installed.exit_code, 0) << installed.output;
}

std::set<std::string> Installation::files() const {
    return files_below(prefix_);
}

void Installation::move(const std::string& new_name) {
    const std::filesystem::path moved = root_ / new_name;
    std::filesystem::rename(prefix_, moved);
    // Set only after the rename, which throws on failure, so that prefix_ keeps naming the folder
    // that exists.
    prefix_ = moved;
}

std::set<std::string> files_below(const std::filesystem::path& folder) {
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (!entry.is_directory()) files.insert(entry.path().lexically_relative(folder).string());
    return files;
}

}  // namespace test_support
