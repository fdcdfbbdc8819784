// The editor with host file names of any bytes: opened from the command line and from the file
// dialog, titled and listed with stand-ins, and saved under their own names.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/base.h"
#include "tests/base/scratch_dir.h"
#include "tests/base/utf8_text.h"
#include "tests/support/scripted_user.h"
#include "tests/support/temp_files.h"

namespace {

using test_support::ScriptedUser;

struct NameCase {
    const char* label;
    std::string host;   // the name on the disk
    std::string shown;  // its program form
};

void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.label;
}

// A character code page 850 lacks, bytes that are not UTF-8 (Latin-1), and letters of a
// language code page 850 does not cover.
const NameCase kNames[] = {
    {"Euro", test_files::utf8(u8"€uro.txt"), "¤20ACuro.txt"},
    {"Latin1",
     "Gr\xF6\xDF"
     "e.txt",
     "Gr¤DCF6¤DCDF"
     "e.txt"},
    {"Polish", test_files::utf8(u8"Łódź.txt"), "¤0141ód¤017A.txt"},
};

class HostNamesInTheEditor : public ::testing::TestWithParam<NameCase> {
protected:
    void SetUp() override { test_files::write(scratch.path(GetParam().host), "Hallo"); }

    // The editor's title bar and the terminal's title name the file in its program form.
    static void expect_titled(ScriptedUser& user, const std::string& name) {
        user.expectTitle("MORVEX -- " + name).expectScreenContains("MORVEX -- " + name);
    }
    // Saved under its own name: the file holds the edit and nothing else was made beside it.
    void expect_saved() {
        EXPECT_EQ(test_files::contents(scratch.path(GetParam().host)), "Neu: Hallo");
        EXPECT_EQ(scratch.entries(), std::vector<std::string>{GetParam().host});
    }

    test_files::ScratchDir scratch;
};

TEST_P(HostNamesInTheEditor, FromTheCommandLine) {
    std::vector<std::string> given = {"morvex", scratch.path(GetParam().host)};
    std::vector<char*> argv = {given[0].data(), given[1].data()};
    ASSERT_EQ(DosArgumentsToCodePage(2, argv.data()), NO_ERROR);
    EXPECT_EQ(std::string(argv[1]), scratch.path(GetParam().shown));

    ScriptedUser user;
    expect_titled(user, argv[1]);  // as typed
    user.expectScreenContains("Hallo").type("Neu: ").ctrl('s').press(VK_F3);
    EXPECT_EQ(user.run({"morvex", argv[1]}), 0);
    expect_saved();
}

// Ctrl+O, Tab, Tab reaches the file list, whose only file Enter opens; the next dialog lists it.
TEST_P(HostNamesInTheEditor, FromTheFileDialog) {
    test_support::WorkingDirectory inside(scratch.root());
    ScriptedUser user;
    user.ctrl('o').expectDialog("Öffnen").expectScreenContains(GetParam().shown);
    user.press(VK_TAB).press(VK_TAB).press(VK_ENTER);
    expect_titled(user, scratch.dos_name(GetParam().shown));
    user.expectScreenContains("Hallo").type("Neu: ").ctrl('s');
    user.ctrl('o').expectDialog("Öffnen").expectScreenContains(GetParam().shown).press(VK_ESC);
    user.press(VK_F3);
    EXPECT_EQ(user.run({"morvex"}), 0);
    expect_saved();
}

// Save as onto the listed file asks by its shown name and replaces the file itself.
TEST_P(HostNamesInTheEditor, SaveAsOverTheListedFile) {
    test_support::WorkingDirectory inside(scratch.root());
    ScriptedUser user;
    user.type("Neu: Hallo").ctrl('a').expectDialog("Sichern unter");
    user.press(VK_TAB).press(VK_TAB).press(VK_ENTER);
    user.expectBox("\"" + GetParam().shown + "\" ist bereits vorhanden.\nSoll die Datei ersetzt werden?")
        .answer(MBID_YES);
    expect_titled(user, scratch.dos_name(GetParam().shown));
    user.press(VK_F3);
    EXPECT_EQ(user.run({"morvex"}), 0);
    expect_saved();
}

INSTANTIATE_TEST_SUITE_P(Names, HostNamesInTheEditor, ::testing::ValuesIn(kNames),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
