// The scripted user against a stand-in program: steps at waits, virtual time, expectations,
// answers to boxes, and the end of a run.
#include "tests/support/scripted_user.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/display_memory/fake_program.h"

using namespace test_support;

namespace {

// The failures that a run reports, caught instead of failing this test.
std::vector<std::string> failures_of(const std::function<void()>& run) {
    // EXPECT_NONFATAL_FAILURE accepts exactly one failure, so runs that report two go through this
    // function. Only failures raised on the calling thread are caught.
    testing::TestPartResultArray results;
    {
        // The inner block ends the catching before the results are read, so the usual reporter is
        // back when the caller checks them.
        testing::ScopedFakeTestPartResultReporter catcher(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        run();
    }
    std::vector<std::string> messages;
    for (int i = 0; i < results.size(); ++i) messages.push_back(results.GetTestPartResult(i).message());
    return messages;
}

}  // namespace

TEST(ScriptedUser, TypesAndAnswersTheBox) {
    ScriptedUser user;
    user.type("Hallo ä").expectScreenLine(1, "Text: Hallo ä");
    user.press(VK_F3);
    user.expectBox("Datei vor dem Verlassen sichern?", "Editor beenden").answer(MBID_NO);
    EXPECT_EQ(user.run(fake_program::main, {"fake", "brief.txt"}), MBID_NO);
    EXPECT_EQ(user.terminal().title(), "FAKE -- brief.txt");
}

struct AnswerCase {
    const char* name;
    bool mouse;
    ULONG answer;
    friend void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }
};

class ScriptedUserAnswers : public testing::TestWithParam<AnswerCase> {};

// Cancel closes the box, and the next F3 asks again; the answer is clicked, or typed without a mouse.
TEST_P(ScriptedUserAnswers, ChoosesTheButton) {
    // Two boxes appear in one run. Cancel must keep the program going, so the result of run() can
    // only come from the second answer.
    ScriptedUser user;
    user.terminal().set_mouse_present(GetParam().mouse);
    user.press(VK_F3);
    user.expectBox("Datei vor dem Verlassen sichern?").answer(MBID_CANCEL);
    // The title has to vanish before F3 is pressed again; otherwise the second expectBox could be
    // met by the first box.
    user.expectScreenLacks("Editor beenden");
    user.press(VK_F3);
    user.expectBox("Datei vor dem Verlassen sichern?").answer(GetParam().answer);
    EXPECT_EQ(user.run(fake_program::main, {"fake"}), static_cast<int>(GetParam().answer));
}

INSTANTIATE_TEST_SUITE_P(Cases, ScriptedUserAnswers,
                         testing::Values(AnswerCase{"click_yes", true, MBID_YES},
                                         AnswerCase{"click_no", true, MBID_NO},
                                         AnswerCase{"key_yes", false, MBID_YES},
                                         AnswerCase{"key_no", false, MBID_NO}),
                         [](const auto& info) { return info.param.name; });

// The counter goes up every 200 ms of virtual time. After 199 ms it is still 0, one more makes 200
// and the first tick, and 450 more make 650, past the ticks at 400 and 600, so it shows 3.
TEST(ScriptedUser, TimePassesOnlyInWaitsAndTimersFireOnTheWay) {
    ScriptedUser user;
    user.type("ab").expectScreenLine(2, "Ticks: 0");
    user.wait(199).expectScreenLine(2, "Ticks: 0");
    user.wait(1).expectScreenLine(2, "Ticks: 1");
    user.wait(450).expectScreenLine(2, "Ticks: 3");
    // 199 + 1 + 450 = 650: typing and checking add nothing to the clock.
    user.check([](Screen& screen) { EXPECT_EQ(screen.terminal().now_ms(), 650u); });
    user.shutdown();
    EXPECT_EQ(user.run(fake_program::main, {"fake"}), fake_program::kShutDown);
    EXPECT_EQ(user.terminal().now_ms(), 650u);
}

// The program must see the new size itself and show it in row 3; the terminal still has that size
// after the hang-up has ended the run.
TEST(ScriptedUser, PasteResizeAndHangup) {
    ScriptedUser user;
    user.paste("eingefügt").expectScreenLine(1, "Text: eingefügt");
    user.resize(100, 30).expectScreenLine(3, "Größe: 100x30");
    user.hangup();
    EXPECT_EQ(user.run(fake_program::main, {"fake"}), fake_program::kHungUp);
    EXPECT_EQ(user.terminal().cols(), 100);
    EXPECT_EQ(user.terminal().rows(), 30);
}

TEST(ScriptedUser, PointerHistoryIsCheckedSinceThePreviousCheck) {
    ScriptedUser user;
    // One F5 gives two changes of the pointer, to the waiting shape and back, both visible.
    user.press(VK_F5).expectPointerHistory({{PointerShape::Wait, true}, {PointerShape::Arrow, true}});
    // An empty list demands that nothing has changed since the check before. It also shows that
    // this check used up the two changes, as the same pair is expected again after the next F5.
    user.expectPointerHistory({});
    user.press(VK_F5).expectPointerHistory({{PointerShape::Wait, true}, {PointerShape::Arrow, true}});
    user.hangup();
    user.run(fake_program::main, {"fake"});
}

// Expectations need no running program, so they may follow the hang-up, unlike input, which fails
// there.
TEST(ScriptedUser, ExpectationsLeftAfterTheEndAreCheckedOnTheLastScreen) {
    ScriptedUser user;
    user.type("x").hangup().expectScreenLine(1, "Text: x").expectTitle("FAKE");
    EXPECT_EQ(user.run(fake_program::main, {"fake"}), fake_program::kHungUp);
}

// The first failed expectation stops the script, and the program is ended by a hang-up, which its
// result shows. The failure text carries the dump of the screen at that moment, row numbers
// included.
TEST(ScriptedUser, WrongScreenFailsWithADumpAndEndsTheRun) {
    ScriptedUser user;
    user.type("Hallo").expectScreenLine(1, "Text: Welt");
    user.type("never typed");
    int result = 0;
    EXPECT_NONFATAL_FAILURE(result = user.run(fake_program::main, {"fake"}), "  1 |Text: Hallo");
    EXPECT_EQ(result, fake_program::kHungUp);
    // The last screen can still be read after the run. Only the 11 cells of "Text: Hallo" are
    // compared, which leaves the rest of the row out.
    EXPECT_EQ(user.screen().line(1).substr(0, 11), "Text: Hallo");
}

// The macro wants a single failure, so the answer that belongs to the missing box must not report
// a second one.
TEST(ScriptedUser, MissingBoxFailsAndItsAnswerIsNotGiven) {
    ScriptedUser user;
    user.expectBox("Datei vor dem Verlassen sichern?").answer(MBID_YES);
    int result = 0;
    EXPECT_NONFATAL_FAILURE(result = user.run(fake_program::main, {"fake"}), "is not on the screen");
    EXPECT_EQ(result, fake_program::kHungUp);
}

// After the "a" the program waits for input again and no step is left. The run reports this and
// hangs up instead of waiting forever.
TEST(ScriptedUser, ScriptRunningOutWhileTheProgramWaitsFails) {
    ScriptedUser user;
    user.type("a");
    int result = 0;
    EXPECT_NONFATAL_FAILURE(result = user.run(fake_program::main, {"fake"}), "the script has ended");
    EXPECT_EQ(result, fake_program::kHungUp);
}

// This program ends neither on the hang-up nor on the shutdown that follows. run() must return all
// the same, with kAbandoned in place of a result of the program.
TEST(ScriptedUser, ProgramThatDoesNotEndIsAbandoned) {
    ScriptedUser user;
    user.type("a");
    int result = 0;
    const auto failures = failures_of([&] { result = user.run(fake_program::stubborn_main, {"fake"}); });
    // An assertion that returns, because the lines below index both failures.
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_THAT(failures[0], testing::HasSubstr("the script has ended"));
    EXPECT_THAT(failures[1],
                testing::HasSubstr("did not end after a hang-up and a shutdown; the run was abandoned"));
    EXPECT_EQ(result, ScriptedUser::kAbandoned);
}

TEST(ScriptedUser, InputAfterTheProgramEndedFails) {
    ScriptedUser user;
    user.hangup().type("zu spät");
    EXPECT_NONFATAL_FAILURE(user.run(fake_program::main, {"fake"}), "ended before this step");
}

// Two failures are due: the one raised by EXPECT_TRUE inside the check, and the script's own,
// which stops it there.
TEST(ScriptedUser, FailingCheckEndsTheScript) {
    ScriptedUser user;
    user.check([](Screen& screen) { EXPECT_TRUE(screen.contains("nirgends")); });
    user.type("nie");
    const auto failures = failures_of([&] { user.run(fake_program::main, {"fake"}); });
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_THAT(failures[0], testing::HasSubstr("screen.contains(\"nirgends\")"));
    EXPECT_THAT(failures[1], testing::HasSubstr("check(): the check failed"));
    // "Text: " fills cells 0 to 5, so the first typed letter would stand in cell 6. A blank there
    // proves that "nie" was not typed.
    EXPECT_EQ(user.screen().line(1).substr(0, 7), "Text:  ");
}

// The program returns at once without using the display. The display prepared for it must not stay
// chosen, or a later run could pick it up.
TEST(ScriptedUser, ProgramThatNeverOpensTheDisplayFails) {
    ScriptedUser user;
    EXPECT_NONFATAL_FAILURE(user.run([](int, char**) { return 0; }, {"nothing"}), "never opened the display");
    EXPECT_EQ(pm::display::take_chosen_display(), nullptr);
}
