// New files for text the user may have kept private: no more open than the file they copy,
// in the user's state directory or the temporary directory, and removed only as they were written.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "platform/base.h"
#include "tests/base/scratch_dir.h"
#include "tests/support/process_state.h"

namespace {

using test_files::contents;
using test_files::ScratchDir;
using test_files::status;
using test_support::ScopedUmask;
using test_support::ScopedVariable;
using Names = std::vector<std::string>;

// The contents are the same four bytes in each test. The name is passed on as it stands, so the
// caller gives a full DOS name with NEWFILE_AS_NAMED and a bare file name with NEWFILE_STATE or
// NEWFILE_TEMP.
APIRET write_new(const std::string& name, ULONG place, PCFILESTAMP model, PFILESTAMP written = nullptr) {
    return DosWriteNewFile(name.c_str(), "text", 4, place, model, written);
}

// A missing file is no error here: the query must still return NO_ERROR, and the stamp then
// records the absence.
FILESTAMP stamp_of(const std::string& name) {
    FILESTAMP stamp;
    EXPECT_EQ(DosQueryFileStamp(name.c_str(), &stamp), NO_ERROR) << name;
    return stamp;
}

struct ModeCase {
    mode_t document;  // when stamped
    mode_t now;       // when the copy is made
    mode_t copy;
};

TEST(PrivateNewFile, IsNoMoreOpenThanItsModelAndPrivateWithoutOne) {
    // With no umask, a missing permission bit in a result can only come from the service itself.
    ScopedUmask no_mask(0);
    ScratchDir scratch;
    // The expected mode is what document, now and 0644 have in common, plus 0600 for the owner. So
    // 0664 loses the group's write bit, 0755 loses its execute bits, and 0400 becomes 0600 so that
    // the owner can write the copy.
    const ModeCase cases[] = {{0600, 0600, 0600}, {0644, 0644, 0644}, {0664, 0664, 0644}, {0666, 0666, 0644},
                              {0640, 0640, 0640}, {0755, 0755, 0644}, {0644, 0600, 0600}, {0400, 0400, 0600}};
    for (const ModeCase& c : cases) {
        // The modes appear in decimal, so 0644 and then 0600 gives "brief420-384". Both are in the
        // name because 0644 occurs as a document mode twice.
        const std::string name = "brief" + std::to_string(c.document) + "-" + std::to_string(c.now);
        test_files::write(scratch.path(name), "alt", c.document);
        // The stamp must be taken before the chmod below, since the case 0644 then 0600 checks
        // that a file closed to others after stamping does not get a copy open to them.
        const FILESTAMP model = stamp_of(scratch.dos_name(name));
        ::chmod(scratch.path(name).c_str(), c.now);
        ASSERT_EQ(write_new(scratch.dos_name(name + ".save"), NEWFILE_AS_NAMED, &model), NO_ERROR);
        EXPECT_EQ(status(scratch.path(name + ".save")).st_mode & 07777, c.copy) << name;
    }
    // A stamp of a file that does not exist offers no mode to copy, so it must count like no model
    // at all and give 0600.
    const FILESTAMP absent = stamp_of(scratch.dos_name("fehlt.txt"));
    for (PCFILESTAMP model : {static_cast<PCFILESTAMP>(nullptr), &absent}) {
        const std::string name = model ? "fehlt.save" : "ohne.save";
        ASSERT_EQ(write_new(scratch.dos_name(name), NEWFILE_AS_NAMED, model), NO_ERROR);
        EXPECT_EQ(status(scratch.path(name)).st_mode & 07777, 0600u) << name;
    }
}

TEST(PrivateNewFile, GoesIntoTheStateDirectoryMadeForTheUserAloneOrTheTemporaryDirectory) {
    // Under this mask an ordinary mkdir with 0777 would leave 0755, so the 0700 checked below must
    // have been asked for.
    ScopedUmask usual(022);
    ScratchDir scratch;
    // The state cases start without their directories, so the whole path has to be made. The
    // relative XDG_STATE_HOME must be passed over in favour of HOME, and it has a home of its own,
    // heim2, because in heim the file from the case before would already exist.
    const struct {
        const char* what;
        std::optional<std::string> state_home, home;
        ULONG place;
        std::string directory;  // where the file must be
    } cases[] = {
        {"XDG_STATE_HOME", scratch.path("zustand/tief"), scratch.path("heim"), NEWFILE_STATE,
         scratch.path("zustand/tief/morvex")},
        {"HOME", std::nullopt, scratch.path("heim"), NEWFILE_STATE, scratch.path("heim/.local/state/morvex")},
        {"a relative XDG_STATE_HOME", "relativ", scratch.path("heim2"), NEWFILE_STATE,
         scratch.path("heim2/.local/state/morvex")},
        {"TMPDIR", std::nullopt, std::nullopt, NEWFILE_TEMP, scratch.path("temp")},
    };
    ::mkdir(scratch.path("temp").c_str(), 0700);
    ScopedVariable temp("TMPDIR", scratch.path("temp"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedVariable state_home("XDG_STATE_HOME", c.state_home);
        ScopedVariable home("HOME", c.home);
        FILESTAMP written;
        // Only a bare name is given; the place decides the directory, and the stamp's resolved
        // path reports where the file went.
        ASSERT_EQ(write_new("morvex.save", c.place, nullptr, &written), NO_ERROR);
        EXPECT_EQ(contents(c.directory + "/morvex.save"), "text");
        EXPECT_EQ(std::string(written.szResolved), c.directory + "/morvex.save");
        // The same name a second time must fail and not overwrite the first file.
        EXPECT_EQ(write_new("morvex.save", c.place, nullptr), ERROR_FILE_EXISTS);
        if (c.place == NEWFILE_STATE) {
            EXPECT_EQ(status(c.directory).st_mode & 07777, 0700u);
        }
    }
    // The path is the regular file that the TMPDIR case left behind, so this check depends on the
    // loop having run. No directory can be made there.
    ScopedVariable nowhere("XDG_STATE_HOME", scratch.path("temp/morvex.save"));
    EXPECT_NE(write_new("x.save", NEWFILE_STATE, nullptr), NO_ERROR) << "a file where the directory would be";
    // A name for the temporary directory must not contain a path of its own, so the backslash is
    // refused.
    EXPECT_EQ(write_new("a\\b.save", NEWFILE_TEMP, nullptr), ERROR_INVALID_NAME);
}

TEST(PrivateNewFile, IsDeletedOnlyWhileItIsAsItWasWritten) {
    ScratchDir scratch;
    FILESTAMP kept;
    FILESTAMP removed;
    ASSERT_EQ(write_new(scratch.dos_name("bleibt.save"), NEWFILE_AS_NAMED, nullptr, &kept), NO_ERROR);
    ASSERT_EQ(write_new(scratch.dos_name("geht.save"), NEWFILE_AS_NAMED, nullptr, &removed), NO_ERROR);
    // This rewrites the file under the same name and the same mode, with other bytes and another
    // size than the stamp recorded.
    test_files::write(scratch.path("bleibt.save"), "vom Benutzer geändert", 0600);
    EXPECT_EQ(DosDeleteStampedFile(&kept), ERROR_FILE_CHANGED);
    EXPECT_EQ(DosDeleteStampedFile(&removed), NO_ERROR);
    // The user's version is still there, and the file that nobody touched is gone.
    EXPECT_EQ(scratch.entries(), Names{"bleibt.save"});
}

TEST(PrivateNewFile, IsRewrittenInItsPlaceOnlyWhileItIsAsItWasLeft) {
    ScopedUmask no_mask(0);
    ScratchDir scratch;
    FILESTAMP same, changed, gone;
    ASSERT_EQ(write_new(scratch.dos_name("gleich.save"), NEWFILE_AS_NAMED, nullptr, &same), NO_ERROR);
    ASSERT_EQ(write_new(scratch.dos_name("anders.save"), NEWFILE_AS_NAMED, nullptr, &changed), NO_ERROR);
    ASSERT_EQ(write_new(scratch.dos_name("weg.save"), NEWFILE_AS_NAMED, nullptr, &gone), NO_ERROR);
    test_files::write(scratch.path("anders.save"), "vom Benutzer", 0600);
    ::unlink(scratch.path("weg.save").c_str());
    // The second round passes only if the first one updated the stamp: with the old stamp, "neuer"
    // would be refused as a change to the file that "neu" had made.
    for (const char* text : {"neu", "neuer"}) {
        EXPECT_EQ(DosReplaceStampedFile(&same, text, static_cast<ULONG>(std::strlen(text))), NO_ERROR);
        EXPECT_EQ(contents(scratch.path("gleich.save")), text) << "the stamp is the rewritten file's";
    }
    // The umask is 0, so a file made anew with the usual mode would show 0666 here; the private
    // mode has to outlive both rewrites.
    EXPECT_EQ(status(scratch.path("gleich.save")).st_mode & 07777, 0600u);
    EXPECT_EQ(DosReplaceStampedFile(&changed, "neu", 3), ERROR_FILE_CHANGED);
    // A file the user removed is not brought back, which the list of entries below confirms.
    EXPECT_EQ(DosReplaceStampedFile(&gone, "neu", 3), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(contents(scratch.path("anders.save")), "vom Benutzer");
    EXPECT_EQ(scratch.entries(), (Names{"anders.save", "gleich.save"}));
}

TEST(PrivateNewFile, OnlyARegularFileOfTheUsersOwnUnderItsNameHasAnOwnStamp) {
    ScratchDir scratch;
    test_files::write(scratch.path("eigen.save"), "x");
    ASSERT_EQ(::symlink("eigen.save", scratch.path("verweis.save").c_str()), 0);
    ASSERT_EQ(::mkdir(scratch.path("ordner.save").c_str(), 0700), 0);
    // The link leads to the user's own regular file and still counts as absent, because the name
    // itself has to be the file. All four queries succeed, and only the kind tells them apart.
    const struct {
        const char* name;
        ULONG kind;
    } cases[] = {{"eigen.save", STAMP_FILE},
                 {"verweis.save", STAMP_ABSENT},
                 {"ordner.save", STAMP_ABSENT},
                 {"fehlt.save", STAMP_ABSENT}};
    for (const auto& c : cases) {
        FILESTAMP stamp;
        EXPECT_EQ(DosQueryOwnFileStamp(scratch.dos_name(c.name).c_str(), &stamp), NO_ERROR) << c.name;
        EXPECT_EQ(stamp.ulKind, c.kind) << c.name;
    }
}

}  // namespace
