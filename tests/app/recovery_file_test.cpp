// The recovery file: written when the program is ended without the user's answer, at once for
// a shutdown (and removed again when the user then saves or says Nein), in the first place that
// takes it, never hidden, never more open than the document.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <optional>

#include "tests/app/app_fixture.h"
#include "tests/support/child_process.h"
#include "tests/support/process_state.h"

namespace {

namespace fs = std::filesystem;
using test_support::read_file;
using test_support::ScopedVariable;
using test_support::ScriptedUser;
using test_support::TempDir;

// A scratch directory as the user's whole world: his state and temporary directories, and the
// working directory "hier" with the document "texte/brief.txt" in it.
class RecoveryFile : public ::testing::Test {
protected:
    // Both directories exist from the start, so a test that wants one of them to fail must
    // redirect its variable.
    void SetUp() override {
        fs::create_directories(dir / "zustand");
        fs::create_directories(dir / "temp");
        dir.write("hier/texte/brief.txt", "alt\r\n");
    }
    // Every file in the scratch directory but the document, by its path below it.
    std::vector<std::string> files_left() const {
        std::vector<std::string> files;
        // Directories are skipped, so the empty "zustand" and "temp" do not count. The order of
        // the walk is unspecified, which does no harm here because the expected lists hold at most
        // one name.
        for (const auto& entry : fs::recursive_directory_iterator(dir.path()))
            if (entry.is_regular_file() && entry.path().filename() != "brief.txt")
                files.push_back(fs::relative(entry.path(), dir.path()).string());
        return files;
    }

    // Must stay the first member: the two variables below take their values from it, and it is
    // destroyed after them.
    TempDir dir;
    ScopedVariable state_home{"XDG_STATE_HOME", (dir / "zustand").string()};
    ScopedVariable temp{"TMPDIR", (dir / "temp").string()};
};

// What ends the exit question a shutdown brought (MBID_ERROR: the terminal hangs up instead),
// and what is left afterwards.
struct ShutdownAnswer {
    ULONG answer;
    const char* document_after;
    bool recovery_left;
};

TEST_F(RecoveryFile, AShutdownWritesItAtOnceAndSavingOrNeinRemovesIt) {
    // Cancel ends with the same document as Ja because the script then saves with Ctrl+S. The
    // hang-up is the one case that leaves the document old and the recovery file in place.
    const ShutdownAnswer cases[] = {{MBID_NO, "alt\r\n", false},
                                    {MBID_YES, "neu alt\r\n", false},
                                    {MBID_CANCEL, "neu alt\r\n", false},
                                    {MBID_ERROR, "alt\r\n", true}};
    for (const ShutdownAnswer& c : cases) {
        SCOPED_TRACE(c.answer);
        const fs::path document = dir / "hier/texte/brief.txt";
        const fs::path recovery = dir / "hier/texte/brief.txt.save";
        // Written anew in each round, since the rounds with Ja and Cancel change the document.
        dir.write("hier/texte/brief.txt", "alt\r\n");
        ScriptedUser user;
        user.type("neu ");
        user.shutdown();
        // The box is awaited but not answered, so the check below reads the file while the
        // question is still open. The later expectBox meets the same box and answers it.
        user.expectBox("Datei vor dem Verlassen sichern?", "Editor beenden");
        user.check([&](test_support::Screen&) { EXPECT_EQ(read_file(recovery), "neu alt\r\n"); });
        if (c.answer == MBID_ERROR)
            user.hangup();
        else
            user.expectBox("Datei vor dem Verlassen sichern?").answer(c.answer);
        if (c.answer == MBID_CANCEL) {
            // Cancel alone does not remove the file. The save that follows does, as the empty list
            // at the end shows.
            user.check(
                [&](test_support::Screen&) { EXPECT_TRUE(fs::exists(recovery)) << "kept while it runs"; });
            user.ctrl('s');
            user.press(VK_F3);
        }
        EXPECT_EQ(user.run({"morvex", document.string()}), 0);
        EXPECT_EQ(read_file(document), c.document_after);
        const auto left = c.recovery_left ? std::vector<std::string>{"hier/texte/brief.txt.save"}
                                          : std::vector<std::string>{};
        EXPECT_EQ(files_left(), left) << "one recovery file, or none";
        // Removing a file that is not there is no error. One left behind would be newer than the
        // document and could be offered at the next load.
        fs::remove(recovery);
    }
}

TEST_F(RecoveryFile, AShutdownWhileTheExitQuestionIsUpWritesItAndAsksAnew) {
    const fs::path recovery = dir / "hier/texte/brief.txt.save";
    ScriptedUser user;
    user.type("neu ");
    user.press(VK_F3);
    user.expectBox("Datei vor dem Verlassen sichern?", "Editor beenden");
    // F3 alone writes no recovery file, because here the user can still answer. The shutdown that
    // arrives during the question writes it.
    user.check([&](test_support::Screen&) { EXPECT_FALSE(fs::exists(recovery)) << "asked by the user"; });
    user.shutdown();
    // The question the user had opened is replaced by a new one. By the time this one is up, the
    // file is already on the disk.
    user.expectBox("Datei vor dem Verlassen sichern?", "Editor beenden");
    user.check([&](test_support::Screen&) { EXPECT_EQ(read_file(recovery), "neu alt\r\n"); });
    user.expectBox("Datei vor dem Verlassen sichern?").answer(MBID_CANCEL);
    user.shutdown();  // refused for good after Cancel
    user.type("x");
    // The refused shutdown left the text modified, so quitting asks once more, and giving the text
    // up removes the recovery file.
    app_test::quit_without_saving(user);
    EXPECT_EQ(user.run({"morvex", (dir / "hier/texte/brief.txt").string()}), 0);
    EXPECT_FALSE(fs::exists(recovery));
}

TEST_F(RecoveryFile, AShutdownWhileADialogIsOpenWritesItToo) {
    const fs::path recovery = dir / "hier/texte/brief.txt.save";
    ScriptedUser user;
    user.type("neu ");
    user.ctrl('f');
    user.expectDialog("Suchen");
    // The script does not close the search dialog itself. The exit question must come up although
    // the dialog was open when the shutdown arrived.
    user.shutdown();
    user.expectBox("Datei vor dem Verlassen sichern?", "Editor beenden");
    user.check([&](test_support::Screen&) { EXPECT_EQ(read_file(recovery), "neu alt\r\n"); });
    user.expectBox("Datei vor dem Verlassen sichern?").answer(MBID_NO);
    EXPECT_EQ(user.run({"morvex", (dir / "hier/texte/brief.txt").string()}), 0);
    EXPECT_FALSE(fs::exists(recovery));
}

TEST_F(RecoveryFile, EveryShutdownRewritesTheSameFileAlsoAfterARefusedQuit) {
    const fs::path recovery = dir / "hier/texte/brief.txt.save";
    ScriptedUser user;
    user.type("neu ");
    user.shutdown();
    user.expectBox("Datei vor dem Verlassen sichern?", "Editor beenden").answer(MBID_CANCEL);
    user.type("mehr ");
    user.shutdown();  // the quit is refused for good, the text still kept
    // No second question is expected here: after the Cancel the shutdown just writes the file
    // again, now with the text typed since then.
    user.check([&](test_support::Screen&) { EXPECT_EQ(read_file(recovery), "neu mehr alt\r\n"); });
    user.type("x");
    // The third write goes over the same name. The "x" stands at the caret, after "neu mehr " and
    // before the old "alt".
    user.hangup();
    EXPECT_EQ(user.run({"morvex", (dir / "hier/texte/brief.txt").string()}), 0);
    EXPECT_EQ(read_file(recovery), "neu mehr xalt\r\n");
    EXPECT_EQ(files_left(), std::vector<std::string>{"hier/texte/brief.txt.save"}) << "the same file";
}

TEST_F(RecoveryFile, WhenNoPlaceTakesItTheExitQuestionAndStandardErrorSaySo) {
    const std::string lost = "Der Text konnte in keiner Wiederherstellungsdatei gesichert werden.";
    test_support::WorkingDirectory here(dir / "hier");
    // /dev/null is a device, so no directory can be made below it. This and the missing temporary
    // directory close the last two places.
    ScopedVariable no_state("XDG_STATE_HOME", "/dev/null");
    ScopedVariable no_temp("TMPDIR", (dir / "fehlt").string());
    ScriptedUser user;
    user.type("neu ");
    // Removed from within the script, because the document must be loaded first. It takes away the
    // place beside the document and the working directory in one step.
    user.check([&](test_support::Screen&) { fs::remove_all(dir / "hier"); });
    user.shutdown();
    // The failure is reported as a second line of the exit question, while the user can still save
    // elsewhere.
    user.expectBox("Datei vor dem Verlassen sichern?\n" + lost, "Editor beenden").answer(MBID_CANCEL);
    user.hangup();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(user.run({"morvex", "texte/brief.txt"}), 0);
    // Just one line is expected, although the shutdown and the hang-up both found no place: the
    // first failure was told in the box, the second has no screen left and goes to standard error.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "morvex: " + lost + "\n");
    EXPECT_EQ(files_left(), std::vector<std::string>{});
}

// A recovery file beside the document when it is loaded, and what the user does then.
enum class Ending { ExitNein, Save, HangUp, Quit };
struct Offer {
    const char* what;
    bool newer;    // modified after the document
    bool link;     // "brief.txt.save" is a link to the newer file
    ULONG answer;  // to the offer; 0: not offered
    // The editor's text right after the load, before the ending is played.
    const char* text;
    Ending ending;
    const char* recovery_after;  // nullptr: removed
    const char* document_after;
};

// A moment of local time as a file time.
timespec local_time(int year, int month, int day, int hour, int minute) {
    std::tm tm{};
    // std::tm counts years from 1900 and months from 0, so 3 January 2027 becomes 127, 0 and 3.
    // The -1 lets mktime find out itself whether summer time holds.
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_isdst = -1;
    return {std::mktime(&tm), 0};
}

// Returns void because ASSERT_EQ can only be used in such a function. A failure ends this helper
// but not the test that called it. A link would get the time itself, not its target.
void set_modified(const fs::path& file, timespec when) {
    const timespec times[2] = {when, when};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << file;
}

TEST_F(RecoveryFile, ANewerOneIsOfferedAtTheLoadAndKeptUntilSavedOrGivenUp) {
    // Ja keeps the file until the text is saved or given up, so a hang-up writes it again with the
    // new "x". Nein alone does not remove it either: a save does, quitting unchanged leaves it for
    // the next load. The last two cases are not offered, one for its age and one because the name
    // is a link.
    const Offer cases[] = {
        {"Ja, then Nein at the exit", true, false, MBID_YES, "gerettet\r\n", Ending::ExitNein, nullptr,
         "alt\r\n"},
        {"Ja, then a hang-up", true, false, MBID_YES, "gerettet\r\n", Ending::HangUp, "xgerettet\r\n",
         "alt\r\n"},
        {"Nein, then Save", true, false, MBID_NO, "alt\r\n", Ending::Save, nullptr, "xalt\r\n"},
        {"Nein, then quit unchanged", true, false, MBID_NO, "alt\r\n", Ending::Quit, "gerettet\r\n",
         "alt\r\n"},
        {"older than the document", false, false, 0, "alt\r\n", Ending::Quit, "gerettet\r\n", "alt\r\n"},
        {"a link", true, true, 0, "alt\r\n", Ending::Quit, "gerettet\r\n", "alt\r\n"},
    };
    for (const Offer& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path document = dir / "hier/texte/brief.txt";
        const fs::path recovery = dir / "hier/texte/brief.txt.save";
        const fs::path saved =
            dir.write(c.link ? "hier/texte/anders.save" : "hier/texte/brief.txt.save", "gerettet\r\n");
        // The link's target is relative to the link's own directory, so it reaches the newer file
        // beside it. Only the link keeps this case from being offered.
        if (c.link) fs::create_symlink("anders.save", recovery);
        dir.write("hier/texte/brief.txt", "alt\r\n");
        set_modified(document, local_time(2027, 1, 2, 10, 0));
        // Fixed times make the order independent of the moment of writing: the document is from 2
        // January, the newer file from the 3rd at 18:42, as the box shows it, and the older from
        // the 1st.
        set_modified(saved, c.newer ? local_time(2027, 1, 3, 18, 42) : local_time(2027, 1, 1, 9, 5));
        ScriptedUser user;
        if (c.answer)
            user.expectBox(
                    "Es gibt eine Wiederherstellungsdatei vom 3.1.2027, 18:42. Soll ihr Text geladen werden?",
                    "Wiederherstellen")
                .answer(c.answer);
        user.expectTitle("MORVEX -- " + document.string());
        user.wait(200);
        // Text taken from the recovery file is not what the document holds on disk, so it counts
        // as modified at once. After Nein or without an offer the document is clean.
        user.expectScreenLine(app_test::kStatusRow, app_test::status_text(1, 1, c.answer == MBID_YES));
        user.check([&](test_support::Screen&) { EXPECT_EQ(app_test::editor_text(), c.text); });
        switch (c.ending) {
            case Ending::ExitNein:
                app_test::quit_without_saving(user);
                break;
            case Ending::Save:
                // The "x" changes the text, so there is something to save. F3 then ends without a
                // question.
                user.type("x").ctrl('s').press(VK_F3);
                break;
            case Ending::HangUp:
                user.type("x").hangup();
                break;
            case Ending::Quit:
                user.press(VK_F3);
                break;
        }
        EXPECT_EQ(user.run({"morvex", document.string()}), 0);
        EXPECT_EQ(read_file(document), c.document_after);
        // read_file gives no value for a missing file, so nullopt here means that the recovery
        // file was removed.
        EXPECT_EQ(read_file(saved),
                  c.recovery_after ? std::optional<std::string>(c.recovery_after) : std::nullopt);
        // The list follows links and would name the link as well as its target, so this case
        // checks instead that the link is still a link.
        if (c.link) {
            EXPECT_TRUE(fs::is_symlink(recovery));
        } else {
            const auto left = c.recovery_after ? std::vector<std::string>{"hier/texte/brief.txt.save"}
                                               : std::vector<std::string>{};
            EXPECT_EQ(files_left(), left) << "no other recovery file";
        }
        // This removes the link and not its target, so the target needs a call of its own. Without
        // a link both paths are the same and the second call finds nothing.
        fs::remove(recovery);
        fs::remove(saved);
    }
}

// Which places cannot take the file, and where it goes then.
struct Fallback {
    const char* what;
    // nullptr leaves the directories as they are.
    const char* removed;  // below the scratch directory, before the hang-up
    bool state_directory_usable;
    const char* recovery;  // below the scratch directory
};

class RecoveryFileFallback : public RecoveryFile {
protected:
    // Runs the editor, with the document or unnamed, through each case.
    void run_cases(std::initializer_list<Fallback> cases, bool named) {
        for (const Fallback& c : cases) {
            SCOPED_TRACE(c.what);
            // An earlier round may have removed "hier". Writing the document makes its directories
            // again, which must happen before the working directory is changed to it.
            dir.write("hier/texte/brief.txt", "alt\r\n");
            test_support::WorkingDirectory here(dir / "hier");
            // A device where the directory would have to be made.
            std::optional<ScopedVariable> no_state;
            // Replaces the fixture's value for this round only, since the object ends with the
            // loop body.
            if (!c.state_directory_usable) no_state.emplace("XDG_STATE_HOME", "/dev/null");
            ScriptedUser user;
            user.type("neu ");
            // The editor must already have loaded the document, so the directory disappears during
            // the run and not before it.
            if (c.removed) user.check([&](test_support::Screen&) { fs::remove_all(dir / c.removed); });
            user.hangup();
            std::vector<std::string> args = {"morvex"};
            if (named) args.push_back("texte/brief.txt");
            EXPECT_EQ(user.run(args), 0);
            EXPECT_EQ(read_file(dir / c.recovery), named ? "neu alt\r\n" : "neu ");
            // The whole list is compared, so a second copy in one of the later places would fail
            // the test too.
            EXPECT_EQ(files_left(), std::vector<std::string>{c.recovery});
            fs::remove(dir / c.recovery);
        }
    }
};

TEST_F(RecoveryFileFallback, FromBesideTheDocumentToTheWorkingStateAndTemporaryDirectories) {
    // Each case closes one more place than the one before. Removing "hier/texte" leaves the
    // working directory, removing "hier" takes that as well, and /dev/null rules out the state
    // directory, so the temporary one remains.
    run_cases({{"beside the document", nullptr, true, "hier/texte/brief.txt.save"},
               {"working directory", "hier/texte", true, "hier/morvex.save"},
               {"state directory", "hier", true, "zustand/morvex/morvex.save"},
               {"temporary directory", "hier", false, "temp/morvex.save"}},
              true);
}

TEST_F(RecoveryFileFallback, ForAnUnnamedDocumentFromTheWorkingDirectoryOn) {
    run_cases({{"working directory", nullptr, true, "hier/morvex.save"},
               {"state directory", "hier", true, "zustand/morvex/morvex.save"},
               {"temporary directory", "hier", false, "temp/morvex.save"}},
              false);
}

TEST_F(RecoveryFile, AnEmptyUnnamedDocumentLeavesNothing) {
    test_support::WorkingDirectory here(dir / "hier");
    ScriptedUser user;
    user.type("x\b");  // changed, and empty again
    user.hangup();
    EXPECT_EQ(user.run({"morvex"}), 0);
    EXPECT_EQ(files_left(), std::vector<std::string>{});
}

TEST_F(RecoveryFile, ANameEndingInASeparatorGivesNoHiddenFile) {
    // Simply adding ".save" to "ordner/" would give "ordner/.save", a hidden file inside the
    // directory. The expected place is the working directory, under the editor's own name.
    for (const char* name : {"ordner/", "ordner\\", "ordner/."}) {
        SCOPED_TRACE(name);
        test_support::WorkingDirectory here(dir / "hier");
        ScriptedUser user;
        user.expectBox("Angegebene Datei ist nicht vorhanden.", "Neue Datei").answer(MBID_OK);
        user.type("neu");
        // Made only after the load, so the name is first taken for a new document, and the
        // directory exists by the time the recovery file is written.
        user.check([&](test_support::Screen&) { fs::create_directory(dir / "hier/ordner"); });
        user.hangup();
        EXPECT_EQ(user.run({"morvex", name}), 0);
        EXPECT_EQ(files_left(), std::vector<std::string>{"hier/morvex.save"});
        fs::remove_all(dir / "hier/ordner");
        fs::remove(dir / "hier/morvex.save");
    }
}

struct RecoveryMode {
    fs::perms document;
    fs::perms recovery;
};

TEST_F(RecoveryFile, IsNoMoreOpenThanTheDocument) {
    using fs::perms;
    // With no mask the permissions found afterwards are the ones the editor asked for, and not a
    // result of the tester's settings.
    test_support::ScopedUmask no_mask(0);
    // Group and others get no right to write: 0664 becomes 0644, while 0600 and 0640 stay as they
    // are.
    const RecoveryMode cases[] = {
        {perms(0600), perms(0600)}, {perms(0664), perms(0644)}, {perms(0640), perms(0640)}};
    for (const RecoveryMode& c : cases) {
        const fs::path recovery = dir / "hier/texte/brief.txt.save";
        fs::permissions(dir / "hier/texte/brief.txt", c.document);
        test_support::WorkingDirectory here(dir / "hier");
        ScriptedUser user;
        user.type("geheim");
        user.hangup();
        EXPECT_EQ(user.run({"morvex", "texte/brief.txt"}), 0);
        EXPECT_EQ(fs::status(recovery).permissions(), c.recovery);
        // The next round must create the file afresh, and must not be asked about an old one at
        // its load.
        fs::remove(recovery);
    }
}

// A 0640 document of another group than the user's own: the recovery file gets that group where
// the user may give it (root), and no group bits where he may not ("nobody", in none of it).
struct RecoveryGroup {
    bool as_nobody;
    gid_t group;  // of the recovery file
    fs::perms recovery;
};

TEST_F(RecoveryFile, TakesTheDocumentsGroupOrNoGroupBits) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give the document a group and to act as nobody";
    constexpr uid_t kNobody = 65534;
    constexpr gid_t kDocumentGroup = 4;
    test_support::ScopedUmask no_mask(0);
    // Root can hand the file to the document's group and so keeps 0640. Nobody cannot: the file
    // stays in his own group, which has no right to the text, so the group bits go and 0600
    // remains.
    const RecoveryGroup cases[] = {{false, kDocumentGroup, fs::perms(0640)},
                                   {true, kNobody, fs::perms(0600)}};
    for (const RecoveryGroup& c : cases) {
        SCOPED_TRACE(c.as_nobody ? "nobody" : "root");
        const fs::path document = dir / "hier/texte/brief.txt";
        const fs::path recovery = dir / "hier/texte/brief.txt.save";
        // Nobody must be able to pass through the scratch directory to reach the document.
        fs::permissions(dir.path(), fs::perms(0755));
        const uid_t owner = c.as_nobody ? kNobody : 0;
        // The owner must be able to create a file beside the document. The group value -1 leaves
        // the directory's group unchanged.
        ASSERT_EQ(::chown((dir / "hier/texte").c_str(), owner, static_cast<gid_t>(-1)), 0);
        ASSERT_EQ(::chown(document.c_str(), owner, kDocumentGroup), 0);
        fs::permissions(document, fs::perms(0640));
        // A process that has given up root cannot take it back, so each case runs in a child and
        // the parent stays root for the next one.
        const std::string report = test_files::run_in_child([&] {
            // The groups are set before the user, because after setuid the process no longer has
            // the right to change them.
            if (c.as_nobody &&
                (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
                return std::string("no user change");
            ScriptedUser user;
            user.type("geheim");
            user.hangup();
            // Failed expectations in the child do not reach the parent's test result, so they are
            // passed on as a text. An empty one means success.
            const int status = user.run({"morvex", document.string()});
            return status == 0 && !::testing::Test::HasFailure() ? std::string()
                                                                 : std::string("the run failed");
        });
        EXPECT_EQ(report, "");
        struct stat st {};
        ASSERT_EQ(::stat(recovery.c_str(), &st), 0);
        EXPECT_EQ(st.st_gid, c.group);
        EXPECT_EQ(fs::status(recovery).permissions(), c.recovery);
        fs::remove(recovery);
    }
}

TEST_F(RecoveryFile, OfAnUnnamedDocumentIsForTheUserAlone) {
    // No document gives the permissions here, and no mask narrows them, so 0600 is the editor's
    // own choice.
    test_support::ScopedUmask no_mask(0);
    test_support::WorkingDirectory here(dir / "hier");
    ScriptedUser user;
    user.type("geheim");
    user.hangup();
    EXPECT_EQ(user.run({"morvex"}), 0);
    EXPECT_EQ(fs::status(dir / "hier/morvex.save").permissions(), fs::perms(0600));
}

}  // namespace
