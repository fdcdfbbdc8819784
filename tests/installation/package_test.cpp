// The Debian package: named morvex_VERSION_ARCH.deb, holding the installed files under /usr,
// in section editors, with a description in English and German and the Depends its programs need.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "resources/morvex_version.h"
#include "tests/support/installation.h"
#include "tests/support/run_tool.h"
#include "tests/support/temp_files.h"

namespace {

// The installed files, under /usr.
std::set<std::string> packaged_under_usr() {
    std::set<std::string> files;
    for (const std::string& file : test_support::kInstalledFiles) files.insert("usr/" + file);
    return files;
}

std::string trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return text;
}

// The regular files that `dpkg-deb -c` lists, without the leading "./".
std::set<std::string> packaged_files(const std::string& listing) {
    std::set<std::string> files;
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] != '-') continue;
        const auto path = line.find("./");
        if (path != std::string::npos) files.insert(line.substr(path + 2));
    }
    return files;
}

TEST(Package, HoldsTheInstalledFilesUnderUsrWithItsControlFields) {
    if (!is_on_path("dpkg-deb"))
        GTEST_SKIP() << "dpkg-deb is missing: the package cannot be checked without dpkg";
    const std::string architecture = trimmed(run_tool("dpkg --print-architecture").output);
    test_support::TempDir folder;
    const ToolResult made = run_tool(quoted(CPACK_COMMAND) + " -G DEB --config " +
                                     quoted(std::filesystem::path(MORVEX_BUILD_DIR) / "CPackConfig.cmake") +
                                     " -B " + quoted(folder.path()));
    ASSERT_EQ(made.exit_code, 0) << made.output;
    const auto package = folder / (std::string("morvex_") + MORVEX_VERSION + "_" + architecture + ".deb");
    ASSERT_TRUE(test_support::file_exists(package)) << made.output;

    const ToolResult listing = run_tool("dpkg-deb -c " + quoted(package));
    ASSERT_EQ(listing.exit_code, 0) << listing.output;
    EXPECT_EQ(packaged_files(listing.output), packaged_under_usr()) << listing.output;

    const auto field = [&](const char* name) {
        return trimmed(run_tool("dpkg-deb -f " + quoted(package) + " " + name).output);
    };
    EXPECT_EQ(field("Package"), "morvex");
    EXPECT_EQ(field("Version"), MORVEX_VERSION);
    EXPECT_EQ(field("Architecture"), architecture);
    EXPECT_EQ(field("Section"), "editors");
    const std::string description = field("Description");
    EXPECT_NE(description.find("text editor"), std::string::npos) << description;
    EXPECT_NE(description.find("Texteditor"), std::string::npos) << description;
    // The static editor needs no package; the desktop window program needs SDL and the C library.
    const std::string depends = field("Depends");
    EXPECT_NE(depends.find("libc6"), std::string::npos) << depends;
    EXPECT_NE(depends.find("libsdl2-2.0-0"), std::string::npos) << depends;
}

}  // namespace
