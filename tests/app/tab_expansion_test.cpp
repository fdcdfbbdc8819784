// The Tab key inserts spaces up to the next multiple of three columns.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "app/editor_state.h"
#include "tests/app/app_fixture.h"

namespace {

using test_support::ScriptedUser;

struct TabCase {
    std::string before;  // typed first; the Tab key follows
    // The whole text of the editor, in which a typed "\n" reads back as "\r\n".
    std::string after;
};

// "4 characters typed", "2 characters typed on line 2": what the line holds before the Tab.
void PrintTo(const TabCase& c, std::ostream* os) {
    // Without a newline rfind gives npos, and adding 1 wraps round to 0. For "x\nab" it finds 1,
    // so the line starts at 2 and 4 - 2 = 2 characters are reported.
    const std::size_t line_start = c.before.rfind('\n') + 1;  // 0 when there is one line
    const auto lines = std::count(c.before.begin(), c.before.end(), '\n') + 1;
    *os << c.before.size() - line_start << " characters typed";
    if (lines > 1) *os << " on line " << lines;
}

class TabExpansion : public ::testing::TestWithParam<TabCase> {};

TEST_P(TabExpansion, FillsToTheNextMultipleOfThree) {
    ScriptedUser user;
    user.type(GetParam().before);
    user.press(VK_TAB);
    // GetParam is a static member, so the lambda can call it without capturing anything.
    user.check([](test_support::Screen&) { EXPECT_EQ(app_test::editor_text(), GetParam().after); });
    user.press(VK_F3);
    user.expectBox("Datei vor dem Verlassen sichern?").answer(MBID_NO);
    EXPECT_EQ(user.run({"morvex"}), 0);
}

// Columns 0, 4, 5 and 6 need 3, 2, 1 and 3 spaces: on a multiple of three a whole step is
// inserted, not nothing. The last case counts from the start of its own line, where "ab" needs one
// space.
INSTANTIATE_TEST_SUITE_P(Columns, TabExpansion,
                         ::testing::Values(TabCase{"", "   "}, TabCase{"abcd", "abcd  "},
                                           TabCase{"abcde", "abcde "}, TabCase{"abcdef", "abcdef   "},
                                           TabCase{"x\nab", "x\r\nab "}));

TEST(TabKey, ShiftTabIsNotExpanded) {
    ScriptedUser user;
    user.type("ab");
    user.press(VK_BACKTAB, KC_SHIFT);
    // Shift+Tab neither inserts spaces nor removes text.
    user.check([](test_support::Screen&) { EXPECT_EQ(app_test::editor_text(), "ab"); });
    user.press(VK_F3);
    user.expectBox("Datei vor dem Verlassen sichern?").answer(MBID_NO);
    EXPECT_EQ(user.run({"morvex"}), 0);
}

TEST(TabKey, ReplacesAMultiLineSelectionCountingFromItsStart) {
    ScriptedUser user;
    user.type("abcd\nefgh");
    user.press(VK_LEFT, KC_SHIFT).press(VK_UP, KC_SHIFT);  // from column 3 of line 1 to the end of the text
    user.press(VK_TAB);
    // The selection "d", line break, "efgh" is replaced as a whole. Three characters stand before
    // it, so a full step of three spaces follows "abc"; counting from the selection's end, after
    // four characters, would give two.
    user.check([](test_support::Screen&) { EXPECT_EQ(app_test::editor_text(), "abc   "); });
    user.press(VK_F3);
    user.expectBox("Datei vor dem Verlassen sichern?").answer(MBID_NO);
    EXPECT_EQ(user.run({"morvex"}), 0);
}

TEST(TabKey, CountsATabCharacterAsOneColumnAndMarksTheDocumentChanged) {
    test_support::TempDir dir;
    // Tab, "a" and "b" make three columns, hence three more spaces. With the tab widened to eight
    // columns the count would be ten, and only two spaces would follow.
    const std::string name = dir.write("t.txt", "\tab");
    ScriptedUser user;
    user.press(VK_END);
    user.press(VK_TAB);  // column 3: three spaces
    user.check([](test_support::Screen&) {
        EXPECT_EQ(app_test::editor_text(), "\tab   ");
        EXPECT_EQ(fModified, 1);
    });
    user.press(VK_F3);
    user.expectBox("Datei vor dem Verlassen sichern?").answer(MBID_NO);
    EXPECT_EQ(user.run({"morvex", name}), 0);
}

}  // namespace
