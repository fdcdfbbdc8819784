// A file dropped on the desktop window is opened as Open opens the file chosen: the question
// about unsaved text first.
#include <gtest/gtest.h>

#include "app/editor_state.h"
#include "tests/app/app_fixture.h"

namespace {

using test_support::ScriptedUser;

struct DropCase {
    const char* name;
    const char* typed;  // before the drop
    USHORT answer;      // to "Aktuelle Datei sichern?", when it is asked
    const char* text;   // the editor's text afterwards
};

class DroppedFile : public testing::TestWithParam<DropCase> {};

TEST_P(DroppedFile, OpensAfterTheQuestionAboutUnsavedText) {
    test_support::TempDir dir;
    const std::string name = dir.write("brief.txt", "Hallo\r\nWelt");
    ScriptedUser user;
    user.type(GetParam().typed);
    user.input({pm::display::DropEvent{name}});
    if (*GetParam().typed) user.expectBox("Aktuelle Datei sichern?", "Neu").answer(GetParam().answer);
    user.wait(200);
    user.check([&](test_support::Screen&) { EXPECT_EQ(app_test::editor_text(), GetParam().text); });
    user.press(VK_F3);
    if (GetParam().answer == MBID_CANCEL) user.expectBox("Datei vor dem Verlassen sichern?").answer(MBID_NO);
    EXPECT_EQ(user.run({"morvex"}), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, DroppedFile,
                         testing::Values(DropCase{"Unchanged", "", 0, "Hallo\r\nWelt"},
                                         DropCase{"ChangedAndDiscarded", "x", MBID_NO, "Hallo\r\nWelt"},
                                         DropCase{"ChangedAndKept", "x", MBID_CANCEL, "x"}),
                         [](const testing::TestParamInfo<DropCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
