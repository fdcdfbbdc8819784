// Documents: loading from the command line, New, Open, Save and Save as, titles and boxes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "app/editor_state.h"
#include "tests/app/app_fixture.h"
#include "tests/base/utf8_text.h"

namespace {

using test_support::read_file;
using test_support::ScriptedUser;

// Plays whole sessions of the editor to check how a document gets and loses its name, text and
// change mark. Input, expected boxes and checks are queued on a ScriptedUser, and run then starts
// the program, plays them and returns its exit code; files are read back after that. Check
// callbacks run while the program lives and can look at its globals, such as fNamed and fModified.
// A final F3 without a scripted box relies on the document being unchanged, while a changed one
// needs the exit question answered.
TEST(CommandLine, MissingFileIsAnnouncedBeforeTheFirstDispatchAndEndsNamedAndModified) {
    test_support::TempDir dir;
    const std::string name = (dir / "neu.txt").string();
    ScriptedUser user;
    user.expectBox("Angegebene Datei ist nicht vorhanden.", "Neue Datei").answer(MBID_OK);
    user.wait(200);
    user.expectTitle("MORVEX -- " + name);
    // The document has its name although no file exists yet, and it counts as changed before
    // anything is typed.
    user.check([](test_support::Screen&) {
        EXPECT_EQ(fNamed, 1);
        EXPECT_EQ(fModified, 1);
    });
    user.type("Text");
    user.ctrl('s');  // creates the file without a dialog
    user.press(VK_F3);
    EXPECT_EQ(user.run({"morvex", name}), 0);
    EXPECT_EQ(read_file(name), "Text");
}

TEST(CommandLine, ALoadedFileIsCleanWithItsNameInTheTitle) {
    test_support::TempDir dir;
    const std::string name = dir.write("brief.txt", "Zeile 1\r\nZeile 2");
    ScriptedUser user;
    user.wait(200);
    user.expectTitle("MORVEX -- " + name);
    user.expectScreenLine(app_test::kStatusRow, app_test::status_text(1, 1, false));
    // Filling the edit control during the load must not pass for an edit: no change mark is set
    // and there is nothing to undo.
    user.check([](test_support::Screen&) {
        EXPECT_EQ(fModified, 0);
        EXPECT_EQ(SHORT1FROMMR(WinSendMsg(hwndEdit, MLM_QUERYUNDO, MPVOID, MPVOID)), 0);
    });
    user.press(VK_F3);
    EXPECT_EQ(user.run({"morvex", name}), 0);
}

// Zero bytes are a valid document, not a failed load: no box appears, the title bears the name,
// and Ctrl+S writes without asking for one.
TEST(CommandLine, EmptyFileLoadsLikeAnyOther) {
    test_support::TempDir dir;
    const std::string name = dir.write("leer.txt", "");
    ScriptedUser user;
    user.expectTitle("MORVEX -- " + name);
    user.type("x");
    user.ctrl('s');
    user.press(VK_F3);
    EXPECT_EQ(user.run({"morvex", name}), 0);
    EXPECT_EQ(read_file(name), "x");
}

// 65536 bytes is one more than the largest size accepted. After the refusal the document is
// unnamed, empty and unchanged, so F3 leaves without a question.
TEST(CommandLine, FileOverTheLimitIsRefusedAndLeavesAnUnnamedDocument) {
    test_support::TempDir dir;
    const std::string name = dir.write("gross.txt", std::string(65536, 'x'));
    ScriptedUser user;
    user.expectBox("Datei ist zu groß -- 64K Grenze überschritten.", "Fehler").answer(MBID_OK);
    user.expectTitle("MORVEX");
    user.check([](test_support::Screen&) {
        EXPECT_EQ(fNamed, 0);
        EXPECT_EQ(app_test::editor_text(), "");
    });
    user.press(VK_F3);
    EXPECT_EQ(user.run({"morvex", name}), 0);
}

// The upper edge of the accepted size. The content has no line ends, so the control's text length
// equals the file's 65535 bytes.
TEST(CommandLine, FileOfExactlyTheLimitLoads) {
    test_support::TempDir dir;
    const std::string name = dir.write("voll.txt", std::string(65535, 'x'));
    ScriptedUser user;
    user.expectTitle("MORVEX -- " + name);
    user.check([](test_support::Screen&) {
        EXPECT_EQ(LONGFROMMR(WinSendMsg(hwndEdit, MLM_QUERYTEXTLENGTH, MPVOID, MPVOID)), 65535);
    });
    user.press(VK_F3);
    EXPECT_EQ(user.run({"morvex", name}), 0);
}

// What the file dialog can return, 259 characters, is a name; one more is refused.
std::string name_of_259_characters(const test_support::TempDir& dir) {
    const std::string directory = std::string(100, 'a') + "/";
    // The 1 stands for the slash after the scratch path. With a path of 20 characters, room is 259
    // - 20 - 1 - 101 = 137. The path has to stay below 157 characters, because the subtraction is
    // unsigned and would otherwise give zero or wrap round.
    const std::size_t room = 259 - dir.path().string().size() - 1 - directory.size();
    const std::string name = dir.write(directory + std::string(room, 'b'), "Inhalt");
    EXPECT_EQ(name.size(), 259u);
    return name;
}

TEST(CommandLine, NameOf259CharactersLoadsAndSaves) {
    test_support::TempDir dir;
    const std::string name = name_of_259_characters(dir);
    ScriptedUser user;
    user.expectTitle("MORVEX -- ..." + name.substr(name.size() - 46)).expectScreenContains("Inhalt");
    user.type("Neu ").ctrl('s').press(VK_F3);
    EXPECT_EQ(user.run({"morvex", name}), 0);
    EXPECT_EQ(read_file(name), "Neu Inhalt");
}

// Only the name without the added x exists as a file, yet the box must speak of the length and not
// of a missing file: at 260 characters the name is turned down for its length.
TEST(CommandLine, NameLongerThan259CharactersIsRefused) {
    test_support::TempDir dir;
    ScriptedUser user;
    user.expectBox("Dateiname ist zu lang.", "Fehler").answer(MBID_OK);
    user.expectTitle("MORVEX");
    user.check([](test_support::Screen&) { EXPECT_EQ(fNamed, 0); });
    user.press(VK_F3);
    EXPECT_EQ(user.run({"morvex", name_of_259_characters(dir) + "x"}), 0);
}

// The title keeps the last 46 characters of the name behind three dots, 49 in all. Of the 70
// characters used here, the first 24 are dropped.
TEST(Title, LongNameShowsItsEndAfterDots) {
    test_support::TempDir dir;
    const std::size_t room = 70 - dir.path().string().size() - 1;  // a full name of 70 characters
    const std::string name = dir.write(std::string(room - 4, 'n') + ".txt", "x");
    ASSERT_LT(name.size(), 80u);
    // A name of 49 characters or fewer would not get longer than its shortened form, and the test
    // would show nothing.
    ASSERT_GT(name.size(), 49u);
    ScriptedUser user;
    user.expectTitle("MORVEX -- ..." + name.substr(name.size() - 46));
    user.press(VK_F3);
    EXPECT_EQ(user.run({"morvex", name}), 0);
}

TEST(Title, LongNameIsShortenedBetweenCharactersNeverInsideAStandIn) {
    test_support::TempDir dir;
    // The end of the name that fits after "..." starts inside the stand-in of the euro sign.
    const std::string end = std::string(39, 'n') + ".txt";
    dir.write(test_files::utf8(u8"€") + end, "x");
    ScriptedUser user;
    user.expectTitle("MORVEX -- ..." + end);
    user.press(VK_F3);
    // The literal is split after \xCF because a hex escape takes in every hex digit that follows,
    // and 20AC would become part of it.
    EXPECT_EQ(user.run({"morvex", dir.path().string() +
                                      "/\xCF"
                                      "20AC" +
                                      end}),
              0);
}

TEST(Title, MinimisingShowsTheBareNameAndRestoringTheFileName) {
    test_support::TempDir dir;
    const std::string name = dir.write("brief.txt", "x");
    ScriptedUser user;
    user.check([](test_support::Screen&) {
        WinPostMsg(hwndFrame, WM_SYSCOMMAND, MPFROMSHORT(SC_MINIMIZE), MPVOID);
    });
    // The command is posted, not sent, so the message loop needs a moment to handle it before the
    // title is compared.
    user.wait(10);
    user.expectTitle("MORVEX");
    user.check(
        [](test_support::Screen&) { WinPostMsg(hwndFrame, WM_SYSCOMMAND, MPFROMSHORT(SC_RESTORE), MPVOID); });
    user.wait(10);
    user.expectTitle("MORVEX -- " + name);
    user.press(VK_F3);
    EXPECT_EQ(user.run({"morvex", name}), 0);
}

TEST(NewCommand, QuestionTable) {
    struct Case {
        ULONG answer;
        const char* text_after;
        bool cleared;
    };
    for (const Case& c : {Case{MBID_NO, "", true}, Case{MBID_CANCEL, "abc", false}}) {
        SCOPED_TRACE(c.answer);
        ScriptedUser user;
        user.type("abc");
        user.ctrl('n');
        user.expectBox("Aktuelle Datei sichern?", "Neu").answer(c.answer);
        user.wait(200);
        user.check([&](test_support::Screen&) {
            EXPECT_EQ(app_test::editor_text(), c.text_after);
            EXPECT_EQ(fModified, c.cleared ? 0 : 1);
            // 1 reports that the document was cleared, 2 that the command was called off and the
            // text kept.
            EXPECT_EQ(usNewResult, c.cleared ? 1 : 2);
        });
        user.press(VK_F3);
        // After No the empty document is unchanged and F3 ends at once; after Cancel "abc" is
        // still unsaved and the exit question comes up.
        if (!c.cleared) user.expectBox("Datei vor dem Verlassen sichern?").answer(MBID_NO);
        EXPECT_EQ(user.run({"morvex"}), 0);
    }
}

// The save has to succeed before the text is cleared. A named document goes straight to its file,
// an unnamed one takes the name typed into the dialog; either way "abc" is on disk and the editor
// is left empty and unnamed.
TEST(NewCommand, YesSavesThenClearsANamedDocumentDirectlyAndAnUnnamedOneThroughSaveAs) {
    for (const bool named : {true, false}) {
        SCOPED_TRACE(named ? "named" : "unnamed");
        test_support::TempDir dir;
        // The named run needs an existing file, or the box for a missing one would appear at the
        // start. The other path is only composed, and the save has to create the file.
        const std::string name = named ? dir.write("a.txt", "").string() : (dir / "gesichert.txt").string();
        ScriptedUser user;
        user.type("abc");
        user.ctrl('n');
        user.expectBox("Aktuelle Datei sichern?", "Neu").answer(MBID_YES);
        if (!named) {
            user.expectDialog("Sichern unter");
            user.type(name);
            user.press(VK_NEWLINE);
        }
        user.wait(200);
        user.expectTitle("MORVEX");
        user.check([](test_support::Screen&) {
            EXPECT_EQ(app_test::editor_text(), "");
            EXPECT_EQ(fNamed, 0);
            EXPECT_EQ(fModified, 0);
        });
        user.press(VK_F3);
        EXPECT_EQ(
            user.run(named ? std::vector<std::string>{"morvex", name} : std::vector<std::string>{"morvex"}),
            0);
        EXPECT_EQ(read_file(name), "abc");
    }
}

// Cancelling the inner dialog counts as cancelling New itself, with the same result 2, since
// clearing without a completed save would lose the text.
TEST(NewCommand, YesWhoseSaveAsIsCancelledKeepsTheText) {
    ScriptedUser user;
    user.type("abc");
    user.ctrl('n');
    user.expectBox("Aktuelle Datei sichern?", "Neu").answer(MBID_YES);
    user.expectDialog("Sichern unter");
    user.press(VK_ESC);
    user.check([](test_support::Screen&) {
        EXPECT_EQ(app_test::editor_text(), "abc");
        EXPECT_EQ(usNewResult, 2);
    });
    user.press(VK_F3);
    user.expectBox("Datei vor dem Verlassen sichern?").answer(MBID_NO);
    EXPECT_EQ(user.run({"morvex"}), 0);
}

// Escape in the dialog leaves the document unnamed and changed, so the title stays bare and F3
// still asks.
TEST(SaveCommand, UnnamedDocumentGoesThroughSaveAsAndCancelChangesNothing) {
    ScriptedUser user;
    user.type("abc");
    user.ctrl('s');
    user.expectDialog("Sichern unter");
    user.press(VK_ESC);
    user.check([](test_support::Screen&) {
        EXPECT_EQ(fNamed, 0);
        EXPECT_EQ(fModified, 1);
    });
    user.expectTitle("MORVEX");
    user.press(VK_F3);
    user.expectBox("Datei vor dem Verlassen sichern?").answer(MBID_NO);
    EXPECT_EQ(user.run({"morvex"}), 0);
}

TEST(SaveCommand, FailedWriteKeepsTheChangeMarkAndTheExitQuestion) {
    test_support::TempDir dir;
    const std::string name = dir.write("schreibgeschuetzt.txt", "alt");
    // Read-only mode lets the load succeed and the save fail. This relies on an ordinary user, as
    // root is not held back by mode bits.
    chmod(name.c_str(), 0444);
    ScriptedUser user;
    user.type("neu ");
    user.ctrl('s');
    user.expectBox("Datei kann nicht gesichert werden.", "Fehler").answer(MBID_OK);
    user.wait(200);
    user.expectScreenLine(app_test::kStatusRow, app_test::status_text(1, 5, true));
    user.press(VK_F3);
    // Yes tries the same save again; its failure has to cancel the exit, or "neu " would be lost.
    user.expectBox("Datei vor dem Verlassen sichern?").answer(MBID_YES);
    user.expectBox("Datei kann nicht gesichert werden.", "Fehler").answer(MBID_OK);
    user.press(VK_F3);  // the quit was refused: asked again
    user.expectBox("Datei vor dem Verlassen sichern?").answer(MBID_NO);
    EXPECT_EQ(user.run({"morvex", name}), 0);
    EXPECT_EQ(read_file(name), "alt");
}

// The limit counts bytes in the file, where each line end is CR LF, but one character in the
// control. The 33000 line ends after the paste therefore fit as text and still make 66000 bytes,
// over 65535. The refused save must leave the old file whole.
TEST(SaveCommand, DocumentWhoseTransferFormPassesTheLimitIsNotWritten) {
    test_support::TempDir dir;
    std::string lines;
    for (int i = 0; i < 32500; ++i) lines += "\r\n";  // 65000 bytes, 32500 characters inside
    const std::string name = dir.write("voll.txt", lines);
    ScriptedUser user;
    user.paste(std::string(500, '\n'));  // within the text limit, but 66000 bytes as a file
    user.ctrl('s');
    user.expectBox("Datei ist zu groß -- 64K Grenze überschritten.", "Fehler").answer(MBID_OK);
    user.check([](test_support::Screen&) { EXPECT_EQ(fModified, 1); });
    user.press(VK_F3);
    user.expectBox("Datei vor dem Verlassen sichern?").answer(MBID_NO);
    EXPECT_EQ(user.run({"morvex", name}), 0);
    EXPECT_EQ(read_file(name), lines);
}

}  // namespace
