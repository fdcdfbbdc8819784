// `cmake --install` puts the editor, its help library, the manual pages and the documents into
// the prefix, and nothing else; the installed editor runs from anywhere.
#include <gtest/gtest.h>

#include "resources/morvex_version.h"
#include "tests/installation/program_output.h"
#include "tests/support/installation.h"

namespace {

const std::set<std::string> kInstalledFiles = {
    "bin/morvex",
    "libexec/morvex/morvex-window",
    "share/applications/morvex.desktop",
    "share/icons/hicolor/32x32/apps/morvex.png",
    "share/icons/hicolor/64x64/apps/morvex.png",
    "share/icons/hicolor/128x128/apps/morvex.png",
    "share/morvex/MORVEX.HLP",
    "share/man/man1/morvex.1",
    "share/man/de/man1/morvex.1",
    "share/doc/morvex/README.md",
    "share/doc/morvex/LICENSE",
};

TEST(Install, PutsTheEditorItsHelpManualsAndDocumentsIntoThePrefix) {
    test_support::Installation installation;
    EXPECT_EQ(installation.files(), kInstalledFiles);
    const std::filesystem::perms exec =
        std::filesystem::perms::owner_exec | std::filesystem::perms::others_exec;
    EXPECT_EQ(std::filesystem::status(installation.editor()).permissions() & exec, exec);
}

TEST(Install, TheInstalledEditorRunsFromAMovedPrefix) {
    test_support::Installation installation;
    installation.move("moved elsewhere");
    const auto result = installation_tests::run_program(installation.editor(), {"--version"});
    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_EQ(result.out, std::string("MORVEX ") + MORVEX_VERSION + "\n");
}

}  // namespace
