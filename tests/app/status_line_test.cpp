// The status strip: line, column and change mark, repainted by the 200 ms timer.
#include <gtest/gtest.h>

#include "app/editor_state.h"
#include "pm/core/testing.h"
#include "tests/app/app_fixture.h"
#include "tests/support/user_input.h"

namespace {

using app_test::kStatusRow;
using app_test::status_text;
using test_support::ScriptedUser;

TEST(StatusLine, StartsAtLineOneColumnOneWithoutMark) {
    ScriptedUser user;
    // The strip is repainted by the timer, so a full period has to pass before its text can be
    // relied on.
    user.wait(200);
    user.expectScreenLine(kStatusRow, status_text(1, 1, false));
    user.press(VK_F3);
    EXPECT_EQ(user.run({"morvex"}), 0);
}

TEST(StatusLine, MarkAppearsWithinOneTimerPeriodAndGoesAfterSaving) {
    test_support::TempDir dir;
    const std::string name = dir.write("a.txt", "");
    ScriptedUser user;
    user.wait(200);
    user.type("ab");
    user.wait(200);
    // Two typed characters move the cursor from column 1 to column 3. Saving leaves it there, so
    // only the mark differs in the second check.
    user.expectScreenLine(kStatusRow, status_text(1, 3, true));
    user.ctrl('s');
    user.wait(200);
    user.expectScreenLine(kStatusRow, status_text(1, 3, false));
    user.press(VK_F3);
    EXPECT_EQ(user.run({"morvex", name}), 0);
    EXPECT_EQ(test_support::read_file(name), "ab");
}

TEST(StatusLine, SelectionShowsItsFirstCharacterWhicheverEndHasTheCursor) {
    ScriptedUser user;
    user.type("abcdef\nghij");
    user.press(VK_LEFT, KC_SHIFT).press(VK_LEFT, KC_SHIFT);
    user.wait(200);
    user.expectScreenLine(kStatusRow, status_text(2, 3, true));
    user.press(VK_HOME).press(VK_UP).press(VK_RIGHT);
    user.press(VK_DOWN, KC_SHIFT);
    user.wait(200);
    user.expectScreenLine(kStatusRow, status_text(1, 2, true));
    user.press(VK_F3);
    user.expectBox("Datei vor dem Verlassen sichern?").answer(MBID_NO);
    EXPECT_EQ(user.run({"morvex"}), 0);
}

TEST(StatusLine, ATabCharacterCountsAsOneColumn) {
    test_support::TempDir dir;
    const std::string name = dir.write("tab.txt", "\tx");
    ScriptedUser user;
    user.press(VK_END);
    user.wait(200);
    // The line holds two characters, the tab and "x", so its end is column 3; counting the tab up
    // to a tab stop would give a larger number.
    user.expectScreenLine(kStatusRow, status_text(1, 3, false));
    user.press(VK_F3);
    EXPECT_EQ(user.run({"morvex", name}), 0);
}

TEST(StatusLine, IdleEditorWritesNothing) {
    ScriptedUser user;
    // Filled by the first check and compared in the second. Both run inside user.run, so the
    // variable has to live in the test and be captured by reference.
    std::uint64_t writes_when_settled = 0;
    user.wait(400);
    user.check(
        [&](test_support::Screen& screen) { writes_when_settled = screen.terminal().flush_stats().writes; });
    // Ten timer periods pass without input, and none of them may write to the terminal: an
    // unchanged strip is not painted again.
    user.wait(2000);
    user.check([&](test_support::Screen& screen) {
        EXPECT_EQ(screen.terminal().flush_stats().writes, writes_when_settled);
    });
    user.press(VK_F3);
    EXPECT_EQ(user.run({"morvex"}), 0);
}

TEST(ChangeTracking, OverflowShowsTheBoxEachTimeAndTheTextStaysWithinTheLimit) {
    test_support::TempDir dir;
    // 65535 characters are exactly the limit, so a single further one is already too many.
    const std::string name = dir.write("full.txt", std::string(65535, 'x'));
    ScriptedUser user;
    user.type("a");
    user.expectBox("Datei ist zu groß -- 64K Grenze überschritten.", "Fehler").answer(MBID_OK);
    user.paste("bc");
    user.expectBox("Datei ist zu groß -- 64K Grenze überschritten.", "Fehler").answer(MBID_OK);
    user.check([](test_support::Screen&) {
        EXPECT_EQ(LONGFROMMR(WinSendMsg(hwndEdit, MLM_QUERYTEXTLENGTH, MPVOID, MPVOID)), 65535);
        // Refused input does not count as a change, and so F3 below leaves without a question.
        EXPECT_EQ(fModified, 0);
    });
    user.press(VK_F3);
    EXPECT_EQ(user.run({"morvex", name}), 0);
}

// A burst of 100 keys read at once at the limit: the first gives the box, the rest go to the box
// (its Enter, the last of them, closes it), none to the document and no second box.
TEST(ChangeTracking, ABurstOfKeysAtTheLimitGivesOneBoxThatTakesTheRest) {
    test_support::TempDir dir;
    const std::string name = dir.write("full.txt", std::string(65535, 'x'));
    ScriptedUser user;
    // Of the 99 letters the first is refused and brings the box, and the other 98 go to the box.
    // The Enter has to be last, since letters after it would reach the editor again and bring a
    // second box.
    std::vector<pm::display::InputEvent> burst(99, test_support::character_key('a'));
    burst.push_back(test_support::virtual_key(VK_NEWLINE));
    user.input(burst);
    user.wait(200);
    // The script answers no box, so the text can only be gone because the Enter of the burst
    // closed it.
    user.expectScreenLacks("64K Grenze");
    user.check([](test_support::Screen&) {
        EXPECT_EQ(pm::testing::top_level_windows().size(), 1u);  // the editor alone
        EXPECT_EQ(LONGFROMMR(WinSendMsg(hwndEdit, MLM_QUERYTEXTLENGTH, MPVOID, MPVOID)), 65535);
        EXPECT_EQ(fModified, 0);
    });
    user.press(VK_F3);
    EXPECT_EQ(user.run({"morvex", name}), 0);
}

}  // namespace
