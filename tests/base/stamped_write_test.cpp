// Saving under a stamp: a file another program changed is not overwritten unasked, a name that
// now leads to another file is not written at all, and links in shared directories are followed
// only as the kernel follows them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "platform/base.h"
#include "tests/base/scratch_dir.h"

namespace {

using test_files::contents;
using test_files::ScratchDir;

// Exactly 5 bytes with the line end; the length in replace below is written out and has to change
// along with this text.
constexpr const char* kNew = "neu\r\n";
constexpr uid_t kNobody = 65534;

// The stamp goes in as what the caller last knew and comes back updated, so the tests pass the
// same one again to see what was recorded. Null means no stamp.
APIRET replace(const ScratchDir& dir, std::string_view name, FILESTAMP* stamp) {
    return DosReplaceFileContents(dir.dos_name(name).c_str(), kNew, 5, stamp);
}

// Works for links, for files in folders and for names that do not exist yet; each must give
// NO_ERROR.
FILESTAMP stamp_of(const ScratchDir& dir, std::string_view name) {
    FILESTAMP stamp;
    EXPECT_EQ(DosQueryFileStamp(dir.dos_name(name).c_str(), &stamp), NO_ERROR) << name;
    return stamp;
}

// Something another program does between the stamp and the write, and what the write then does.
struct Meddling {
    const char* what;
    // A slash in the name serves both sides: path uses it as it is, and dos_name turns it into a
    // backslash.
    const char* name;  // the document's name; "brief.txt" holds "alt", "verweis" leads to it
    std::function<void(const ScratchDir&)> meddle;
    APIRET rc;
};

// Moves only the modification time, by one whole second, so that the change shows however coarse
// the file system's times are.
void later_time(const std::string& path) {
    struct stat st = test_files::status(path);
    const timespec times[2] = {st.st_atim, {st.st_mtim.tv_sec + 1, st.st_mtim.tv_nsec}};
    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

// Rewrites the file in place with bytes of the same size and sets its modification time back,
// until the clock has moved on so far that its status time tells the change.
void rewrite_with_old_time(const std::string& path, std::string_view bytes) {
    const struct stat old = test_files::status(path);
    const timespec times[2] = {old.st_atim, old.st_mtim};
    // A program can set the modification time back but not the status time, which the kernel sets
    // to its current clock at each change. That clock advances in steps, so a single quick rewrite
    // could still carry the old value; the loop repeats until it differs. It runs at least once,
    // because now starts as old.
    for (struct stat now = old;
         now.st_ctim.tv_sec == old.st_ctim.tv_sec && now.st_ctim.tv_nsec == old.st_ctim.tv_nsec;
         now = test_files::status(path)) {
        test_files::write(path, bytes);
        ::utimensat(AT_FDCWD, path.c_str(), times, 0);
    }
}

TEST(StampedWrite, ChangedFilesAreReportedAndReplacedNamesRefused) {
    // ERROR_FILE_CHANGED stands for the same name with a newer file, ERROR_FILE_REPLACED for a
    // name that now leads elsewhere through a link or no longer through one. A document that was
    // merely removed is written anew without complaint, but a folder that is gone is an error.
    const Meddling cases[] = {
        {"nothing", "brief.txt", [](const ScratchDir&) {}, NO_ERROR},
        {"rewritten longer", "brief.txt",
         [](const ScratchDir& d) { test_files::write(d.path("brief.txt"), "anders"); }, ERROR_FILE_CHANGED},
        {"rewritten, same size, later", "brief.txt",
         [](const ScratchDir& d) {
             // Three bytes as in "alt", so the size cannot give the change away.
             test_files::write(d.path("brief.txt"), "ALT");
             later_time(d.path("brief.txt"));
         },
         ERROR_FILE_CHANGED},
        {"rewritten in place, same size, time set back", "brief.txt",
         [](const ScratchDir& d) { rewrite_with_old_time(d.path("brief.txt"), "ALT"); }, ERROR_FILE_CHANGED},
        {"replaced by a renamed file", "brief.txt",
         [](const ScratchDir& d) {
             // The bytes are the same as before; what differs is that it is another file.
             test_files::write(d.path("neu.tmp"), "alt");
             ::rename(d.path("neu.tmp").c_str(), d.path("brief.txt").c_str());
         },
         ERROR_FILE_CHANGED},
        {"removed", "brief.txt", [](const ScratchDir& d) { ::unlink(d.path("brief.txt").c_str()); },
         NO_ERROR},
        {"swapped for a link", "brief.txt",
         [](const ScratchDir& d) {
             ::unlink(d.path("brief.txt").c_str());
             ::symlink("fremd.txt", d.path("brief.txt").c_str());
         },
         ERROR_FILE_REPLACED},
        {"link unchanged", "verweis", [](const ScratchDir&) {}, NO_ERROR},
        {"link's file rewritten", "verweis",
         [](const ScratchDir& d) { test_files::write(d.path("brief.txt"), "anders"); }, ERROR_FILE_CHANGED},
        {"link pointed elsewhere", "verweis",
         [](const ScratchDir& d) {
             ::unlink(d.path("verweis").c_str());
             ::symlink("fremd.txt", d.path("verweis").c_str());
         },
         ERROR_FILE_REPLACED},
        {"link swapped for a file", "verweis",
         [](const ScratchDir& d) {
             ::unlink(d.path("verweis").c_str());
             // The link's old target held the same "alt", so the refusal cannot rest on the
             // contents.
             test_files::write(d.path("verweis"), "alt");
         },
         ERROR_FILE_REPLACED},
        {"folder swapped for a link", "ordner/brief.txt",
         [](const ScratchDir& d) {
             ::rename(d.path("ordner").c_str(), d.path("ordner.alt").c_str());
             ::symlink("anderer", d.path("ordner").c_str());
         },
         ERROR_FILE_REPLACED},
        {"folder moved away", "ordner/brief.txt",
         [](const ScratchDir& d) { ::rename(d.path("ordner").c_str(), d.path("ordner.alt").c_str()); },
         ERROR_PATH_NOT_FOUND},
        {"absent, still absent", "fehlt.txt", [](const ScratchDir&) {}, NO_ERROR},
        {"absent, then a file", "fehlt.txt",
         [](const ScratchDir& d) { test_files::write(d.path("fehlt.txt"), "da"); }, ERROR_FILE_CHANGED},
        {"absent, then a link", "fehlt.txt",
         [](const ScratchDir& d) { ::symlink("fremd.txt", d.path("fehlt.txt").c_str()); },
         ERROR_FILE_REPLACED},
    };
    for (const Meddling& c : cases) {
        SCOPED_TRACE(c.what);
        // A new directory for each case, because the meddling renames and removes what the others
        // need.
        ScratchDir scratch;
        test_files::write(scratch.path("brief.txt"), "alt");
        test_files::write(scratch.path("fremd.txt"), "fremd");
        ASSERT_EQ(::symlink("brief.txt", scratch.path("verweis").c_str()), 0);
        for (const char* folder : {"ordner", "anderer"}) {
            ASSERT_EQ(::mkdir(scratch.path(folder).c_str(), 0755), 0);
            // Each folder's file holds the folder's name, so a write that went through the swapped
            // link into anderer would show.
            test_files::write(scratch.path(std::string(folder) + "/brief.txt"), folder);
        }
        // The stamp has to be taken before the meddling, as a program does when it opens a
        // document.
        FILESTAMP stamp = stamp_of(scratch, c.name);
        c.meddle(scratch);
        // Read after the meddling and through any link. Where the folder was moved away nothing
        // can be read, so this is empty and must be empty again later.
        const std::string before = contents(scratch.path(c.name));
        const std::string other = contents(scratch.path("fremd.txt"));
        ASSERT_EQ(replace(scratch, c.name, &stamp), c.rc);
        if (c.rc == NO_ERROR) {
            EXPECT_EQ(contents(scratch.path(c.name)), kNew);
            // The second write succeeds only if the first put the written file's stamp in place of
            // the old one.
            FILESTAMP again = stamp;
            EXPECT_EQ(replace(scratch, c.name, &again), NO_ERROR) << "the stamp is the written file's";
            continue;
        }
        EXPECT_EQ(contents(scratch.path(c.name)), before) << "written over";
        EXPECT_EQ(contents(scratch.path("fremd.txt")), other);
        EXPECT_EQ(contents(scratch.path("anderer/brief.txt")), "anderer");
        if (c.rc == ERROR_FILE_CHANGED) {
            // The refusal has already recorded the changed file, so calling again with the same
            // stamp overwrites it. A caller that wants to ask the user first must do so between
            // the two calls.
            EXPECT_EQ(replace(scratch, c.name, &stamp), NO_ERROR) << "the stamp became the changed file's";
            EXPECT_EQ(contents(scratch.path(c.name)), kNew);
        } else {
            // Here the refusal leaves the stamp as it was, so repeating the call does not get past
            // it.
            EXPECT_EQ(replace(scratch, c.name, &stamp), c.rc) << "refused again";
        }
    }
}

TEST(StampedWrite, WithoutAStampEverythingIsWrittenAsBefore) {
    ScratchDir scratch;
    test_files::write(scratch.path("brief.txt"), "alt");
    // A zeroed stamp says that nothing is known about the file. The write goes ahead like one
    // without a stamp, but fills the stamp in afterwards.
    FILESTAMP none{};
    // Taken while the file still holds "alt". By the last check three writes have followed, and
    // the stamp must still be refused.
    FILESTAMP stamp = stamp_of(scratch, "brief.txt");
    test_files::write(scratch.path("brief.txt"), "anders");
    EXPECT_EQ(replace(scratch, "brief.txt", &none), NO_ERROR);
    EXPECT_EQ(none.ulKind, static_cast<ULONG>(STAMP_FILE)) << "the written file's stamp is kept";
    EXPECT_EQ(replace(scratch, "brief.txt", nullptr), NO_ERROR);
    EXPECT_EQ(contents(scratch.path("brief.txt")), kNew);
    EXPECT_EQ(replace(scratch, "brief.txt", &stamp), ERROR_FILE_CHANGED);
}

// Who owns the shared directory and the link in it; whether the link is followed for root.
struct SharedLink {
    uid_t directory_owner;
    uid_t link_owner;
    bool followed;
};

TEST(StampedWrite, LinksInAStickySharedDirectoryAreFollowedOnlyAsTheKernelFollowsThem) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give links to another user";
    // Linux, with its symlink protection on, follows a link in a sticky directory writable for all
    // only if the link belongs to the user following it or to the directory's owner. For root that
    // rules out the first case, while the third passes because directory and link have the same
    // owner.
    const SharedLink cases[] = {{0, kNobody, false}, {0, 0, true}, {kNobody, kNobody, true}};
    for (const SharedLink& c : cases) {
        SCOPED_TRACE("directory of " + std::to_string(c.directory_owner) + ", link of " +
                     std::to_string(c.link_owner));
        // The directory below is made with mkdir and then given its mode by chmod, because the
        // umask would take write bits from the first call, and without them the rule for shared
        // directories would not apply.
        ScratchDir scratch;
        ::mkdir(scratch.path("tmp").c_str(), 01777);
        ::chmod(scratch.path("tmp").c_str(), 01777);
        ASSERT_EQ(::chown(scratch.path("tmp").c_str(), c.directory_owner, c.directory_owner), 0);
        test_files::write(scratch.path("geheim"), "geheim");
        ASSERT_EQ(::symlink(scratch.path("geheim").c_str(), scratch.path("tmp/brief.txt").c_str()), 0);
        // lchown changes the link itself; chown would follow it and give away the file geheim.
        ASSERT_EQ(::lchown(scratch.path("tmp/brief.txt").c_str(), c.link_owner, c.link_owner), 0);
        FILESTAMP nothing_known{};
        // The rule must hold without a stamp and with an empty one, since neither knows where the
        // name led before.
        for (FILESTAMP* stamp : {static_cast<FILESTAMP*>(nullptr), &nothing_known})
            EXPECT_EQ(replace(scratch, "tmp\\brief.txt", stamp), c.followed ? NO_ERROR : ERROR_ACCESS_DENIED);
        EXPECT_EQ(contents(scratch.path("geheim")), c.followed ? kNew : "geheim");
        // Whether followed or refused, the link itself is not replaced by a file.
        EXPECT_TRUE(S_ISLNK(test_files::status(scratch.path("tmp/brief.txt")).st_mode));
    }
}

TEST(StampedWrite, ALinkPlantedInAStickySharedDirectoryIsRefusedAsAnotherFile) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to give a link to another user";
    ScratchDir scratch;
    ::mkdir(scratch.path("tmp").c_str(), 01777);
    ::chmod(scratch.path("tmp").c_str(), 01777);
    test_files::write(scratch.path("geheim"), "geheim");
    // Stamped while the name is still free, as for a document that is saved for the first time.
    FILESTAMP stamp = stamp_of(scratch, "tmp\\neu.txt");
    ASSERT_EQ(stamp.ulKind, static_cast<ULONG>(STAMP_ABSENT));
    ASSERT_EQ(::symlink(scratch.path("geheim").c_str(), scratch.path("tmp/neu.txt").c_str()), 0);
    ASSERT_EQ(::lchown(scratch.path("tmp/neu.txt").c_str(), kNobody, kNobody), 0);
    // The expected code is the one for a replaced name and not ERROR_ACCESS_DENIED as in the test
    // above, because here the stamp knows that no link was there.
    EXPECT_EQ(replace(scratch, "tmp\\neu.txt", &stamp), ERROR_FILE_REPLACED);
    EXPECT_EQ(contents(scratch.path("geheim")), "geheim");
}

}  // namespace
