// The exit question: asked only for a changed document, and Cancel keeps everything.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <utility>

#include "app/editor_state.h"
#include "tests/app/app_fixture.h"

namespace {

using app_test::kStatusRow;
using app_test::status_text;
using test_support::ScriptedUser;

// Ends the editor by F3, a shutdown request, a hang-up and the desktop window's close button, and
// checks what becomes of unsaved text. The steps are queued on a ScriptedUser and played by run,
// which returns the exit code. Where a question can be answered, No drops the changes, Yes has to
// save them first, and Cancel or an abandoned save keeps the program running, which the checks
// queued after it confirm. A hang-up asks nothing and puts changed text into a recovery file
// instead.
TEST(ExitQuestion, UnchangedDocumentEndsWithoutAQuestion) {
    ScriptedUser user;
    user.press(VK_F3);
    EXPECT_EQ(user.run({"morvex"}), 0);
}

TEST(ExitQuestion, CancelKeepsTheDocumentAndTheNextCloseAsksAgain) {
    ScriptedUser user;
    user.type("Hallo");
    user.press(VK_F3);
    user.expectBox("Datei vor dem Verlassen sichern?", "Editor beenden").answer(MBID_CANCEL);
    user.wait(200);
    user.expectScreenLine(kStatusRow, status_text(1, 6, true));
    user.check([](test_support::Screen&) {
        EXPECT_EQ(app_test::editor_text(), "Hallo");
        EXPECT_EQ(fModified, 1);
        // A refused exit must not cost the undo state either: a nonzero value means that the
        // typing can still be undone.
        EXPECT_NE(SHORT1FROMMR(WinSendMsg(hwndEdit, MLM_QUERYUNDO, MPVOID, MPVOID)), 0);
    });
    user.press(VK_F3);
    user.expectBox("Datei vor dem Verlassen sichern?", "Editor beenden").answer(MBID_NO);
    EXPECT_EQ(user.run({"morvex"}), 0);
}

TEST(ExitQuestion, NoEndsWithoutWritingAndYesWritesTheNamedDocument) {
    // The first pair spells out its type so that the list's element type can be deduced; the
    // second pair takes it over.
    for (const auto& [answer, on_disk] :
         {std::pair<ULONG, const char*>{MBID_NO, "alt\r\n"}, {MBID_YES, "neu alt\r\n"}}) {
        SCOPED_TRACE(answer);
        test_support::TempDir dir;
        const std::string name = dir.write("brief.txt", "alt\r\n");
        ScriptedUser user;
        user.type("neu ");
        user.press(VK_F3);
        user.expectBox("Datei vor dem Verlassen sichern?").answer(answer);
        EXPECT_EQ(user.run({"morvex", name}), 0);
        EXPECT_EQ(test_support::read_file(name), on_disk);
    }
}

// An unnamed document needs a name before Yes can save it, so the exit question leads on to the
// dialog. Escape there leaves "Hallo" unsaved, and the exit has to be given up as well.
TEST(ExitQuestion, YesWhoseSaveWasCancelledKeepsTheProgramRunning) {
    ScriptedUser user;
    user.type("Hallo");
    user.press(VK_F3);
    user.expectBox("Datei vor dem Verlassen sichern?").answer(MBID_YES);
    user.expectDialog("Sichern unter");
    user.press(VK_ESC);
    user.check([](test_support::Screen&) { EXPECT_EQ(app_test::editor_text(), "Hallo"); });
    user.press(VK_F3);
    user.expectBox("Datei vor dem Verlassen sichern?").answer(MBID_NO);
    EXPECT_EQ(user.run({"morvex"}), 0);
}

// The second file exists and has other content, so loading it by mistake would show in both title
// and text.
TEST(ExitQuestion, OnlyTheFirstArgumentIsUsed) {
    test_support::TempDir dir;
    const std::string first = dir.write("eins.txt", "eins");
    const std::string second = dir.write("zwei.txt", "zwei");
    ScriptedUser user;
    user.expectTitle("MORVEX -- " + first);
    user.check([](test_support::Screen&) { EXPECT_EQ(app_test::editor_text(), "eins"); });
    user.press(VK_F3);
    EXPECT_EQ(user.run({"morvex", first, second}), 0);
}

// No box is scripted for the second request, because it is turned down without asking. F3 still
// brings up the question afterwards.
TEST(ExitQuestion, ShutdownAsksTooAndCancelRefusesIt) {
    ScriptedUser user;
    user.type("x");
    user.shutdown();
    user.expectBox("Datei vor dem Verlassen sichern?").answer(MBID_CANCEL);
    user.shutdown();  // refused always after Cancel: the program keeps running
    user.type("y");
    user.check([](test_support::Screen&) { EXPECT_EQ(app_test::editor_text(), "xy"); });
    user.press(VK_F3);
    user.expectBox("Datei vor dem Verlassen sichern?").answer(MBID_NO);
    EXPECT_EQ(user.run({"morvex"}), 0);
}

TEST(ExitQuestion, ShutdownWithAMenuOpenAsksToo) {
    ScriptedUser user;
    user.type("x");
    user.alt('e');
    // Seeing a menu item proves that the menu is open when the shutdown arrives; otherwise this
    // would only repeat the plain shutdown case.
    user.expectScreenContains("Widerrufen");
    user.shutdown();
    user.expectBox("Datei vor dem Verlassen sichern?").answer(MBID_CANCEL);
    user.type("y");  // the text has the keyboard again
    user.check([](test_support::Screen&) { EXPECT_EQ(app_test::editor_text(), "xy"); });
    user.press(VK_F3);
    user.expectBox("Datei vor dem Verlassen sichern?").answer(MBID_NO);
    EXPECT_EQ(user.run({"morvex"}), 0);
}

// The recovery file takes the document's full name with ".save" added and holds the edited text,
// while brief.txt keeps what was last saved.
TEST(ExitQuestion, HangUpWithChangesKeepsTheTextInARecoveryFile) {
    test_support::TempDir dir;
    const std::string name = dir.write("brief.txt", "alt");
    ScriptedUser user;
    user.type("neu ");
    user.hangup();
    EXPECT_EQ(user.run({"morvex", name}), 0);
    EXPECT_EQ(test_support::read_file(name), "alt");
    EXPECT_EQ(test_support::read_file(name + ".save"), "neu alt");
}

TEST(ExitQuestion, TheRecoveryFileOfAUtf8DocumentIsUtf8) {
    test_support::TempDir dir;
    // The literal is split before the e, which is a hex digit and would otherwise be read as part
    // of the \x9F escape.
    const std::string name = dir.write("gruss.txt",
                                       "Gr\xC3\xBC\xC3\x9F"
                                       "e\r\n");  // "Grüße" in UTF-8
    ScriptedUser user;
    // Typed as the single byte 0x84, the letter has to reach the recovery file as the two bytes C3
    // A4, in the encoding the document was loaded in.
    user.type("\x84");  // ä
    user.hangup();
    EXPECT_EQ(user.run({"morvex", name}), 0);
    EXPECT_EQ(test_support::read_file(name + ".save"),
              "\xC3\xA4Gr\xC3\xBC\xC3\x9F"
              "e\r\n");
}

// With brief.txt.save taken, the number goes between the document's name and the ending:
// brief.txt-2.save.
TEST(ExitQuestion, RecoveryFileNeverReplacesAnExistingFile) {
    test_support::TempDir dir;
    const std::string name = dir.write("brief.txt", "alt");
    const auto earlier = dir.write("brief.txt.save", "frueher");
    // Older than the document: not offered at the load, so not the document's recovery file.
    std::filesystem::last_write_time(earlier, std::filesystem::last_write_time(name) - std::chrono::hours(1));
    ScriptedUser user;
    user.type("neu ");
    user.hangup();
    EXPECT_EQ(user.run({"morvex", name}), 0);
    EXPECT_EQ(test_support::read_file(name + ".save"), "frueher");
    EXPECT_EQ(test_support::read_file((dir / "brief.txt-2.save").string()), "neu alt");
}

TEST(ExitQuestion, RecoveryFileGoesToTheCurrentDirectoryWhenNoneCanBeMadeBesideTheDocument) {
    test_support::TempDir dir;
    dir.write("texte/brief.txt", "alt");
    // Makes the scratch directory current, both for the relative document name and as the place
    // where the fallback file is expected.
    test_support::WorkingDirectory here(dir.path());
    ScriptedUser user;
    user.type("neu ");
    // Removed only after the load, so the document is open but has no folder left when the hang-up
    // comes.
    user.check([&](test_support::Screen&) { std::filesystem::remove_all(dir / "texte"); });
    user.hangup();
    EXPECT_EQ(user.run({"morvex", "texte/brief.txt"}), 0);
    EXPECT_EQ(test_support::read_file(dir / "morvex.save"), "neu alt");
}

}  // namespace

// The close button leads to the same question as F3. Unlike a shutdown request, a second close
// after Cancel asks again.
TEST(ExitQuestion, TheDesktopWindowsCloseButtonAsksAsF3Does) {
    ScriptedUser user;
    user.type("x");
    user.input({pm::display::CloseEvent{}});
    user.expectBox("Datei vor dem Verlassen sichern?", "Editor beenden").answer(MBID_CANCEL);
    user.check([](test_support::Screen&) { EXPECT_EQ(app_test::editor_text(), "x"); });
    user.input({pm::display::CloseEvent{}});
    user.expectBox("Datei vor dem Verlassen sichern?").answer(MBID_NO);
    EXPECT_EQ(user.run({"morvex"}), 0);
}
