// The editor with a host file name in UTF-8 on its command line: converted at start-up, the
// file is opened, titled and saved under its own name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base.h"
#include "tests/base/scratch_dir.h"
#include "tests/base/utf8_text.h"
#include "tests/support/scripted_user.h"

namespace {

TEST(HostNamesInTheEditor, AUtf8ArgumentOpensTheFileAndSavesItUnderTheSameName) {
    test_files::ScratchDir scratch;
    const std::string host_name = test_files::utf8(u8"Übersicht.txt");
    test_files::write(scratch.path(host_name), "Hallo");

    std::vector<std::string> given = {"morvex", scratch.path(host_name)};
    std::vector<char*> argv = {given[0].data(), given[1].data()};
    ASSERT_EQ(DosArgumentsToCodePage(2, argv.data()), NO_ERROR);
    const std::string name = argv[1];
    EXPECT_EQ(name, scratch.path("Übersicht.txt"));

    test_support::ScriptedUser user;
    user.expectTitle("MORVEX -- " + name).expectScreenContains("Hallo");
    user.type("Neu: ").ctrl('s').press(VK_F3);
    EXPECT_EQ(user.run({"morvex", name}), 0);
    EXPECT_EQ(test_files::contents(scratch.path(host_name)), "Neu: Hallo");
    EXPECT_EQ(scratch.entries(), std::vector<std::string>{host_name});
}

}  // namespace
