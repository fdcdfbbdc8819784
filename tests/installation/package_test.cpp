// The Debian packages: morvex_VERSION_ARCH.deb with the terminal editor, which needs no SDL, and
// morvex-window_VERSION_ARCH.deb with its desktop window program, each holding its installed
// files under /usr, in section editors, with a description in English and German and the
// Depends its programs need; the editor's maintainer scripts offer it as "editor".
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "resources/morvex_version.h"
#include "tests/support/installation.h"
#include "tests/support/run_tool.h"
#include "tests/support/temp_files.h"

namespace {

std::string trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return text;
}

// The regular files that `dpkg-deb -c` lists, without the leading "./".
std::set<std::string> packaged_files(const std::string& listing) {
    std::set<std::string> files;
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);) {
        // The first character of a listing line is the file type: '-' is a regular file, while
        // folders (d) and symbolic links (l) are left out.
        if (line.empty() || line[0] != '-') continue;
        const auto path = line.find("./");
        // The name runs to the end of the line, so blanks in it are kept: "... ./usr/bin/morvex"
        // gives "usr/bin/morvex".
        if (path != std::string::npos) files.insert(line.substr(path + 2));
    }
    return files;
}

std::set<std::string> under_usr(const std::set<std::string>& installed) {
    std::set<std::string> files;
    for (const std::string& file : installed) files.insert("usr/" + file);
    return files;
}

// The packages that cpack makes of the build, in a scratch folder.
class Package : public ::testing::Test {
protected:
    // googletest makes a new fixture for each test, so each one packs into its own folder. A skip
    // or a failed assertion here keeps the test body from running without packages.
    void SetUp() override {
        if (!is_on_path("dpkg-deb"))
            GTEST_SKIP() << "dpkg-deb is missing: the packages cannot be checked without dpkg";
        // Trimmed because the command's closing newline would otherwise end up in the file names
        // that package() forms.
        architecture_ = trimmed(run_tool("dpkg --print-architecture").output);
        const ToolResult made =
            run_tool(quoted(CPACK_COMMAND) + " -G DEB --config " +
                     quoted(std::filesystem::path(MORVEX_BUILD_DIR) / "CPackConfig.cmake") + " -B " +
                     quoted(folder_.path()));
        ASSERT_EQ(made.exit_code, 0) << made.output;
    }
    std::filesystem::path package(const std::string& name) const {
        return folder_ / (name + "_" + MORVEX_VERSION + "_" + architecture_ + ".deb");
    }
    // Asked for a single field, dpkg-deb prints its value without the name. The exit status is not
    // looked at; a failed call shows up as a wrong value in the comparison.
    std::string field(const std::string& name, const char* field) const {
        return trimmed(run_tool("dpkg-deb -f " + quoted(package(name)) + " " + field).output);
    }

    test_support::TempDir folder_;
    std::string architecture_;
};

TEST_F(Package, EachHoldsItsInstalledFilesUnderUsrWithItsControlFields) {
    const struct {
        const char* name;
        const std::set<std::string>& files;
        std::vector<std::string> depends, never;
    } cases[] = {
        {"morvex", test_support::kEditorFiles, {"libc6", "libtinfo6"}, {"libsdl2", "morvex-window"}},
        {"morvex-window",
         test_support::kWindowFiles,
         {std::string("morvex (= ") + MORVEX_VERSION + ")", "libsdl2-2.0-0", "libc6"},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(test_support::file_exists(package(c.name)));
        const ToolResult listing = run_tool("dpkg-deb -c " + quoted(package(c.name)));
        ASSERT_EQ(listing.exit_code, 0) << listing.output;
        EXPECT_EQ(packaged_files(listing.output), under_usr(c.files)) << listing.output;
        EXPECT_EQ(field(c.name, "Package"), c.name);
        EXPECT_EQ(field(c.name, "Version"), MORVEX_VERSION);
        EXPECT_EQ(field(c.name, "Architecture"), architecture_);
        EXPECT_EQ(field(c.name, "Section"), "editors");
        const std::string description = field(c.name, "Description");
        EXPECT_NE(description.find("text editor"), std::string::npos) << description;
        EXPECT_NE(description.find("Texteditor"), std::string::npos) << description;
        // Searched for parts, because an entry may carry a version condition after the package
        // name, as in "libc6 (>= ...)". The window program names the editor with its exact
        // version, so the two are upgraded together.
        const std::string depends = field(c.name, "Depends");
        for (const std::string& needed : c.depends)
            EXPECT_NE(depends.find(needed), std::string::npos) << needed << " missing in " << depends;
        for (const std::string& unneeded : c.never)
            EXPECT_EQ(depends.find(unneeded), std::string::npos) << unneeded << " in " << depends;
    }
}

// The editor's maintainer scripts, run with an update-alternatives that writes down what it is
// asked: the editor comes in below nano's priority of 40 with its manual pages, and goes again
// only when the package is removed.
TEST_F(Package, TheEditorIsOfferedAsEditorBelowNanoAndWithdrawnOnRemoval) {
    const test_support::TempDir scripts;
    ASSERT_EQ(
        run_tool("dpkg-deb -e " + quoted(package("morvex")) + " " + quoted(scripts / "control")).exit_code,
        0);
    scripts.write("bin/update-alternatives", "#!/bin/sh\necho \"$*\" >> \"$ASKED\"\n");
    // The shell finds a command through PATH only if its file is executable.
    std::filesystem::permissions(scripts / "bin/update-alternatives", std::filesystem::perms::owner_all);
    const auto run = [&](const char* script, const char* action) {
        std::filesystem::remove(scripts / "asked");
        const ToolResult r =
            run_tool("PATH=" + quoted(scripts / "bin") + ":\"$PATH\" ASKED=" + quoted(scripts / "asked") +
                     " sh " + quoted(scripts / "control" / script) + " " + action);
        EXPECT_EQ(r.exit_code, 0) << script << " " << action << ": " << r.output;
        // If the script never called update-alternatives there is no file, and the result is the
        // empty string that the upgrade case expects.
        return test_support::read_file(scripts / "asked").value_or("");
    };
    const std::string installed = run("postinst", "configure");
    std::istringstream words(installed);
    // The first five words are "--install", link, name, path and priority. A priority that is not
    // a number leaves 0, which the check for more than 0 catches. What follows is searched as text
    // for the manual pages.
    std::string install, link, group, path;
    int priority = 0;
    words >> install >> link >> group >> path >> priority;
    EXPECT_EQ(install + " " + link + " " + group + " " + path,
              "--install /usr/bin/editor editor /usr/bin/morvex")
        << installed;
    EXPECT_GT(priority, 0);
    EXPECT_LT(priority, 40);
    for (const char* manual : {"/usr/share/man/man1/morvex.1.gz", "/usr/share/man/de/man1/morvex.1.gz"}) {
        EXPECT_NE(installed.find(manual), std::string::npos) << manual << " missing in " << installed;
        // Dropping the 5 characters of "/usr/" gives the name relative to the prefix, as the file
        // list has it, so the alternative cannot point to a manual page that the list lacks.
        EXPECT_EQ(test_support::kEditorFiles.count(std::string(manual).substr(5)), 1u) << manual;
    }
    EXPECT_EQ(run("prerm", "remove"), "--remove editor /usr/bin/morvex\n");
    EXPECT_EQ(run("prerm", "upgrade"), "");
}

}  // namespace
