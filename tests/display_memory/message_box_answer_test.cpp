// The scripted user against real message boxes of the window system: finding them, also with
// wrapped text, and answering them by mouse and by keyboard.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/window.h"
#include "tests/support/scripted_user.h"

using namespace test_support;

namespace {

constexpr const char* kQuestion = "Datei vor dem Verlassen sichern?";
// The two literals join without a line feed, so the text holds blanks alone between its words; a
// break seen on the screen is made by the box.
constexpr const char* kLong =
    "Die Datei ist sehr lang benannt und der Text dieser Meldung passt darum nicht in eine einzige Zeile "
    "des Bildschirms, er wird umbrochen.";

// A program that asks one question box and returns its answer.
int ask(const char* text, ULONG style) {
    // The anchor block comes first, since the queue is made with it, and the box needs the queue
    // for its input. Both go in reverse order, after the answer has been kept in a local.
    const HAB hab = WinInitialize(0);
    const HMQ hmq = WinCreateMsgQueue(hab, 0);
    const ULONG answer = WinMessageBox(HWND_DESKTOP, HWND_DESKTOP, text, "Editor beenden", 0, style);
    WinDestroyMsgQueue(hmq);
    WinTerminate(hab);
    return static_cast<int>(answer);
}

int ask_question(int, char**) {
    return ask(kQuestion, MB_YESNOCANCEL | MB_ICONQUESTION | MB_MOVEABLE);
}
int ask_long(int, char**) {
    return ask(kLong, MB_OK | MB_ERROR | MB_MOVEABLE);
}

struct AnswerCase {
    const char* name;
    bool mouse;
    ULONG answer;
    friend void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }
};

class MessageBoxAnswer : public testing::TestWithParam<AnswerCase> {};

// The steps are only queued here; they are carried out inside run(), while the program waits in
// its box. The program returns what WinMessageBox gave it, so the result of run() proves which
// button the box really took, not just which one was aimed at.
TEST_P(MessageBoxAnswer, ChoosesThatButton) {
    ScriptedUser user;
    // Must be set before run(): with a mouse present the answer is clicked, without one it is
    // typed.
    user.terminal().set_mouse_present(GetParam().mouse);
    user.expectBox(kQuestion, "Editor beenden").answer(GetParam().answer);
    user.expectScreenLacks(kQuestion);
    EXPECT_EQ(user.run(ask_question, {"ask"}), static_cast<int>(GetParam().answer));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MessageBoxAnswer,
    testing::Values(AnswerCase{"click_yes", true, MBID_YES}, AnswerCase{"click_no", true, MBID_NO},
                    AnswerCase{"click_cancel", true, MBID_CANCEL}, AnswerCase{"key_yes", false, MBID_YES},
                    AnswerCase{"key_no", false, MBID_NO}, AnswerCase{"escape_cancels", false, MBID_CANCEL}),
    [](const auto& info) { return info.param.name; });

}  // namespace

TEST(MessageBoxFinding, FindsAWrappedText) {
    ScriptedUser user;
    user.expectBox(kLong, "Editor beenden").answer(MBID_OK);
    EXPECT_EQ(user.run(ask_long, {"ask"}), MBID_OK);
}

TEST(MessageBoxFinding, WrongTitleOrMissingButtonFails) {
    {
        // Each half has its own user in its own block, so the failed first script leaves no steps
        // for the second.
        ScriptedUser user;
        // The text is right and only the title differs, so the one failure that the macro accepts
        // must come from the title.
        user.expectBox(kQuestion, "Fehler").answer(MBID_YES);
        EXPECT_NONFATAL_FAILURE(user.run(ask_question, {"ask"}), "the title \"Fehler\" is not on the screen");
    }
    {
        ScriptedUser user;
        // No title is given, so the box is found by its text; MB_YESNOCANCEL has no Retry button,
        // and the failure comes from the answer.
        user.expectBox(kQuestion).answer(MBID_RETRY);
        EXPECT_NONFATAL_FAILURE(user.run(ask_question, {"ask"}),
                                "answer(MBID_RETRY): the box has no such button");
    }
}
