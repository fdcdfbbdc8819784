// `cmake --install` puts the editor, its help library, the manual pages and the documents into
// the prefix, and nothing else; the installed editor runs from anywhere.
#include <gtest/gtest.h>

#include "resources/morvex_version.h"
#include "tests/installation/program_output.h"
#include "tests/support/installation.h"

namespace {

TEST(Install, PutsTheEditorItsHelpManualsAndDocumentsIntoThePrefix) {
    test_support::Installation installation;
    EXPECT_EQ(installation.files(), test_support::installed_files());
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
