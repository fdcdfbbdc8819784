// Replacing a file's contents never loses the old file: links, modes, owners, read-only files,
// full disks, hard links and mounted files.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/base.h"
#include "tests/base/scratch_dir.h"
#include "tests/support/child_process.h"

namespace {

using test_files::check;
using test_files::contents;
using test_files::kNobody;
using test_files::ScratchDir;
using test_files::status;
using Names = std::vector<std::string>;

// Old text uses capitals and new text small letters, so a file holding a mixture of both equals
// neither.
const std::string kOld = test_files::text_of_size(8192, 'A');
// The sizes matter to the full disk tests: 8192 old bytes fit under the 16384 byte limit, while
// 32768 new ones run into it halfway, after some bytes have already been written.
const std::string kNew = test_files::text_of_size(32768, 'a');
// A child process sends this text back as its report, and the parent compares it to tell a test
// that cannot run from one that failed.
constexpr const char* kCannotMount = "mounting is not possible here";

// GoogleTest builds a new fixture object for each test, so each one starts with an empty directory
// of its own.
class SafeReplace : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no path is ever built on an
    // empty root, where it would begin at "/".
    void SetUp() override { ASSERT_FALSE(scratch.root().empty()); }

    // Takes a name relative to the scratch directory, with either kind of slash, and replaces
    // without a stamp. The length is passed on, so the bytes need no terminating null.
    APIRET replace(std::string_view name, std::string_view bytes) {
        return DosReplaceFileContents(scratch.dos_name(name).c_str(), bytes.data(),
                                      static_cast<ULONG>(bytes.size()));
    }

    ScratchDir scratch;
};

TEST_F(SafeReplace, ReplacesTheBytesAndLeavesNoOtherFile) {
    test_files::write(scratch.path("brief.txt"), kOld);
    EXPECT_EQ(replace("brief.txt", kNew), NO_ERROR);
    EXPECT_EQ(contents(scratch.path("brief.txt")), kNew);
    // A temporary file written beside the document and not renamed or removed would show up here.
    EXPECT_EQ(scratch.entries(), Names{"brief.txt"});
}

TEST_F(SafeReplace, EmptyContentsAreWrittenLikeAnyOther) {
    test_files::write(scratch.path("brief.txt"), kOld);
    // Null is allowed as the buffer when the length is 0, both for a file that exists and, below,
    // for one that has to be created.
    EXPECT_EQ(DosReplaceFileContents(scratch.dos_name("brief.txt").c_str(), nullptr, 0), NO_ERROR);
    EXPECT_EQ(status(scratch.path("brief.txt")).st_size, 0);
    EXPECT_EQ(DosReplaceFileContents(scratch.dos_name("leer.txt").c_str(), nullptr, 0), NO_ERROR);
    EXPECT_EQ(scratch.entries(), (Names{"brief.txt", "leer.txt"}));
}

TEST_F(SafeReplace, NewFilesGetTheUsualModeLessTheUmask) {
    // The usual mode is 0666 less the mask: 0666 without 022 gives 0644, and without 027 gives
    // 0640.
    const struct { mode_t umask, mode; } cases[] = {{022, 0644}, {027, 0640}, {0, 0666}};
    for (const auto& c : cases) {
        ::umask(c.umask);
        // The mask is written in decimal, so 022 gives "neu18.txt". Each round needs a new name,
        // because an existing file would keep its mode.
        std::string name = "neu" + std::to_string(c.umask) + ".txt";
        ASSERT_EQ(replace(name, kNew), NO_ERROR);
        EXPECT_EQ(contents(scratch.path(name)), kNew);
        EXPECT_EQ(status(scratch.path(name)).st_mode & 07777, c.mode) << name;
    }
}

TEST_F(SafeReplace, ModesSurvive) {
    // Among these are a file its owner can write but not read (0200) and one with the set-group-ID
    // bit (02755), which a plain copy of the rwx bits would lose.
    for (mode_t mode : {0600, 0755, 0640, 0606, 0200, 02755}) {
        std::string name = "datei" + std::to_string(mode);
        test_files::write(scratch.path(name), kOld, mode);
        ASSERT_EQ(replace(name, kNew), NO_ERROR) << std::oct << mode;
        // The mode has to be compared before the chmod below adds the owner's read bit.
        EXPECT_EQ(status(scratch.path(name)).st_mode & 07777, mode);
        ::chmod(scratch.path(name).c_str(), mode | 0400);  // a write-only file is read back too
        EXPECT_EQ(contents(scratch.path(name)), kNew);
    }
}

TEST_F(SafeReplace, OwnerSurvives) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    test_files::write(scratch.path("anna.txt"), kOld, 0640);
    // The numeric ids need no accounts behind them. They differ from each other, so a mix-up of
    // owner and group would show.
    ASSERT_EQ(::chown(scratch.path("anna.txt").c_str(), 1234, 4321), 0);
    ASSERT_EQ(replace("anna.txt", kNew), NO_ERROR);
    struct stat st = status(scratch.path("anna.txt"));
    EXPECT_EQ(st.st_uid, 1234u);
    EXPECT_EQ(st.st_gid, 4321u);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(SafeReplace, FilesWithoutAnyWriteBitAreRefusedAndUntouched) {
    // Root may write to files whatever their mode, so a refusal that holds for root too must come
    // from looking at the write bits and not from a failed open.
    for (mode_t mode : {0444, 0400, 0555, 0000}) {
        std::string name = "nurlesen" + std::to_string(mode);
        test_files::write(scratch.path(name), kOld, mode);
        // The inode tells whether another file was renamed into place, and the modification time
        // to the nanosecond whether this one was written to.
        struct stat before = status(scratch.path(name));
        EXPECT_EQ(replace(name, kNew), ERROR_ACCESS_DENIED) << std::oct << mode;  // for root too
        struct stat after = status(scratch.path(name));
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
        EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        EXPECT_EQ(after.st_mode, before.st_mode);
        ::chmod(scratch.path(name).c_str(), 0600);
        // Read only after the chmod above, since modes such as 0000 would keep an ordinary user
        // from reading the file back.
        EXPECT_EQ(contents(scratch.path(name)), kOld);
    }
    // One file for each of the four modes, and no temporary file beside them.
    EXPECT_EQ(scratch.entries().size(), 4u);
}

TEST_F(SafeReplace, SymbolicLinksStayAndTheirTargetGetsTheBytes) {
    ::mkdir(scratch.path("ziele").c_str(), 0755);
    test_files::write(scratch.path("ziele/echt.txt"), kOld);
    ASSERT_EQ(::symlink("ziele/echt.txt", scratch.path("verweis").c_str()), 0);
    // The chain mixes both kinds of link: kette holds an absolute path to verweis, which holds a
    // path relative to its own directory.
    ASSERT_EQ(::symlink(scratch.path("verweis").c_str(), scratch.path("kette").c_str()), 0);
    for (const char* name : {"verweis", "kette"}) {
        // The link's name goes in front so that the two rounds write different bytes; otherwise
        // the second would pass even if nothing had been written.
        std::string bytes = std::string(name) + "\r\n" + kNew;
        ASSERT_EQ(replace(name, bytes), NO_ERROR) << name;
        EXPECT_EQ(contents(scratch.path("ziele/echt.txt")), bytes);
    }
    // readlink adds no terminating null, so the buffer is zeroed and one byte is held back for it.
    char link[256] = {};
    EXPECT_GT(::readlink(scratch.path("verweis").c_str(), link, sizeof link - 1), 0);
    EXPECT_STREQ(link, "ziele/echt.txt");
    EXPECT_TRUE(S_ISLNK(status(scratch.path("kette")).st_mode));
    EXPECT_EQ(scratch.entries(), (Names{"kette", "verweis", "ziele"}));
    // The target's directory is checked too, because that is where a temporary file for the rename
    // would lie.
    EXPECT_EQ(scratch.entries("ziele"), Names{"echt.txt"});
}

TEST_F(SafeReplace, ALinkToNothingYetCreatesItsTarget) {
    // The target does not exist yet; the link must stay a link and the new file must appear under
    // the target's name.
    ASSERT_EQ(::symlink("spaeter.txt", scratch.path("verweis").c_str()), 0);
    ASSERT_EQ(replace("verweis", kNew), NO_ERROR);
    EXPECT_TRUE(S_ISLNK(status(scratch.path("verweis")).st_mode));
    EXPECT_EQ(contents(scratch.path("spaeter.txt")), kNew);
}

TEST_F(SafeReplace, HardLinkedFilesStayLinked) {
    test_files::write(scratch.path("erster.txt"), kOld, 0640);
    ASSERT_EQ(::link(scratch.path("erster.txt").c_str(), scratch.path("zweiter.txt").c_str()), 0);
    // Renaming a new file over one name would leave the other name with the old bytes. The same
    // inode with a link count of 2 shows that the bytes went into the shared file.
    ino_t inode = status(scratch.path("erster.txt")).st_ino;
    ASSERT_EQ(replace("erster.txt", kNew), NO_ERROR);
    struct stat st = status(scratch.path("zweiter.txt"));
    EXPECT_EQ(st.st_ino, inode);
    EXPECT_EQ(st.st_nlink, 2u);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(contents(scratch.path("zweiter.txt")), kNew);
    // Shorter contents cut the file to their length.
    ASSERT_EQ(replace("zweiter.txt", "kurz"), NO_ERROR);
    // Writing in place has to truncate as well, or the 4 bytes of "kurz" would be followed by the
    // rest of the 32768 written before.
    EXPECT_EQ(contents(scratch.path("erster.txt")), "kurz");
    EXPECT_EQ(scratch.entries(), (Names{"erster.txt", "zweiter.txt"}));
}

TEST_F(SafeReplace, NamesThatAreNoRegularFilesAreRefused) {
    ::mkdir(scratch.path("ordner").c_str(), 0755);
    // Opening a pipe for writing normally waits for a reader, and there is none here, so the
    // refusal has to come before such an open.
    ASSERT_EQ(::mkfifo(scratch.path("rohr").c_str(), 0666), 0);
    // The names are full DOS names because two of them lie outside the scratch directory. A
    // missing folder and an unknown drive have their own error codes, apart from the refusal of
    // things that are no regular files.
    const struct {
        std::string name;
        APIRET rc;
    } cases[] = {
        {scratch.dos_name("ordner"), ERROR_ACCESS_DENIED},
        {scratch.dos_name("rohr"), ERROR_ACCESS_DENIED},
        {"C:\\dev\\null", ERROR_ACCESS_DENIED},
        {scratch.dos_name("fehlt\\brief.txt"), ERROR_PATH_NOT_FOUND},
        {"d:\\brief.txt", ERROR_INVALID_DRIVE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DosReplaceFileContents(c.name.c_str(), kNew.data(), static_cast<ULONG>(kNew.size())), c.rc)
            << c.name;
    // Root could rename a file over the device, so it must still be a character device afterwards.
    EXPECT_TRUE(S_ISCHR(status("/dev/null").st_mode));
    EXPECT_EQ(scratch.entries(), (Names{"ordner", "rohr"}));
}

// How the disk is made full for the write: a small file system of its own, or a file-size limit.
enum class FullDisk { SmallFileSystem, FileSizeLimit };
// One combination of how space runs out and how the file is replaced. Both ways of replacing have
// to keep the old bytes when the write stops early.
struct FullDiskCase {
    FullDisk way;
    bool hard_linked;  // replaced in place instead of by a rename

    // Becomes part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores.
    std::string name() const {
        return std::string(way == FullDisk::SmallFileSystem ? "SmallFileSystem" : "FileSizeLimit") +
               (hard_linked ? "HardLinked" : "Single");
    }
    // GoogleTest finds this by argument-dependent lookup and prints the name in messages instead
    // of the raw bytes of the struct.
    friend void PrintTo(const FullDiskCase& c, std::ostream* os) { *os << c.name(); }
};

class SafeReplaceOnAFullDisk : public SafeReplace, public ::testing::WithParamInterface<FullDiskCase> {};

// Mounts a 64 KiB file system on dir that only this child process sees; false when impossible.
bool mount_small_file_system(const std::string& dir) {
    // The order matters: first a mount namespace of its own, then all mounts in it made private,
    // so that the new mount does not spread back to the parent's namespace. Only then is the small
    // file system mounted. Without the needed privileges one of the calls fails and the rest are
    // not tried.
    return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount("tmpfs", dir.c_str(), "tmpfs", 0, "size=64k") == 0;
}

// Fills the file system with a file, then frees 16 KiB of it again.
void fill_leaving_16k(const std::string& path) {
    std::string chunk(4096, 'x');
    int filler = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    // A short write still counts as progress; the loop ends when not a single byte more fits.
    while (::write(filler, chunk.data(), chunk.size()) > 0) {
    }
    off_t size = ::lseek(filler, 0, SEEK_END);
    // Cutting the filler is what frees the space. If it is 16 KiB or smaller, it is emptied
    // completely.
    if (::ftruncate(filler, size > 16384 ? size - 16384 : 0) != 0) ::perror("ftruncate");
    ::close(filler);
}

TEST_P(SafeReplaceOnAFullDisk, LeavesTheOldFileByteForByteAndNoOtherFile) {
    const FullDiskCase c = GetParam();
    ::mkdir(scratch.path("platte").c_str(), 0755);
    // The mount namespace and the size limit would stay in force for the whole process, so the
    // work is done in a child. It gathers its findings as text, which the parent then judges.
    std::string report = test_files::run_in_child([&] {
        std::string failures;
        // Mounting comes before any file is written, since the mount hides whatever the directory
        // held.
        if (c.way == FullDisk::SmallFileSystem && !mount_small_file_system(scratch.path("platte")))
            return std::string(kCannotMount);
        test_files::write(scratch.path("platte/brief.txt"), kOld);
        if (c.hard_linked)
            ::link(scratch.path("platte/brief.txt").c_str(), scratch.path("platte/zweiter.txt").c_str());
        if (c.way == FullDisk::SmallFileSystem) {
            // With 16 KiB free both ways must run short: a new file beside the old one needs 32
            // KiB, and growing the old one in place from 8 to 32 KiB needs another 24.
            fill_leaving_16k(scratch.path("platte/fueller"));
        } else {
            // The limit holds for each file by itself and is set after the old file was written,
            // so it stops only the replacement.
            test_files::limit_file_size(16384);
        }
        // Listed after the preparation, so the filler and the second link belong to the expected
        // entries.
        Names before = scratch.entries("platte");
        ino_t inode = status(scratch.path("platte/brief.txt")).st_ino;
        APIRET rc = replace("platte\\brief.txt", kNew);
        check(failures, rc == ERROR_DISK_FULL, "result " + std::to_string(rc));
        check(failures, contents(scratch.path("platte/brief.txt")) == kOld, "old bytes changed");
        // The inode has to stay the same in both ways: a failed rename leaves the old file under
        // its name, and writing in place never changes it.
        check(failures, status(scratch.path("platte/brief.txt")).st_ino == inode, "another file");
        check(failures, scratch.entries("platte") == before, "files left behind");
        if (c.hard_linked)
            check(failures, contents(scratch.path("platte/zweiter.txt")) == kOld, "link changed");
        return failures;
    });
    // The file size cases need no mount and never send this text, so they are not skipped here.
    if (report == kCannotMount) GTEST_SKIP() << report;
    EXPECT_EQ(report, "");
}

// The names come out as, for example,
// Ways/SafeReplaceOnAFullDisk.LeavesTheOldFileByteForByteAndNoOtherFile/FileSizeLimitHardLinked.
INSTANTIATE_TEST_SUITE_P(Ways, SafeReplaceOnAFullDisk,
                         ::testing::Values(FullDiskCase{FullDisk::SmallFileSystem, false},
                                           FullDiskCase{FullDisk::SmallFileSystem, true},
                                           FullDiskCase{FullDisk::FileSizeLimit, false},
                                           FullDiskCase{FullDisk::FileSizeLimit, true}),
                         [](const auto& info) { return info.param.name(); });

TEST_F(SafeReplace, AMountedFileIsWrittenInPlace) {
    test_files::write(scratch.path("quelle.txt"), kOld);
    test_files::write(scratch.path("gebunden.txt"), "");
    std::string report = test_files::run_in_child([&] {
        std::string failures;
        // Binds quelle.txt over gebunden.txt inside the child only. Linux refuses to rename over a
        // mount point in the same namespace, so the new bytes can only get there by writing into
        // the file.
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount(scratch.path("quelle.txt").c_str(), scratch.path("gebunden.txt").c_str(), nullptr,
                    MS_BIND, nullptr) != 0)
            return std::string(kCannotMount);
        APIRET rc = replace("gebunden.txt", kNew);
        check(failures, rc == NO_ERROR, "result " + std::to_string(rc));
        check(failures, contents(scratch.path("quelle.txt")) == kNew,
              "the mounted file did not get the bytes");
        // Through the bind mount both names show one inode; different ones would mean that the
        // name no longer leads to the mounted file.
        check(failures,
              status(scratch.path("gebunden.txt")).st_ino == status(scratch.path("quelle.txt")).st_ino,
              "the mount was replaced");
        check(failures, scratch.entries() == Names{"gebunden.txt", "quelle.txt"}, "files left behind");
        return failures;
    });
    if (report == kCannotMount) GTEST_SKIP() << report;
    EXPECT_EQ(report, "");
}

TEST_F(SafeReplace, AFileTheUserCannotWriteIsNotReplacedThroughItsDirectory) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    ::chmod(scratch.root().c_str(), 0777);  // the directory is writable for everyone
    // In the first case the file is root's and others may only read it. In the second it belongs
    // to the user, whose own bits (4) allow reading only; the write bits of group and others do
    // not help, because the owner's class alone decides.
    const struct {
        uid_t owner;
        mode_t mode;  // has a write bit, but not for the user
    } cases[] = {{0, 0644}, {kNobody, 0466}};
    for (const auto& c : cases) {
        std::string name = "fremd" + std::to_string(c.mode);
        test_files::write(scratch.path(name), kOld, c.mode);
        ASSERT_EQ(::chown(scratch.path(name).c_str(), c.owner, c.owner), 0);
        // The directory is open to all, so a rename would succeed for this user. The refusal must
        // therefore rest on the file's own permissions.
        std::string report = test_files::run_as_nobody(scratch.root(), [&] {
            std::string failures;
            APIRET rc = replace(name, kNew);
            check(failures, rc == ERROR_ACCESS_DENIED, "result " + std::to_string(rc));
            return failures;
        });
        if (report == test_files::kNoOtherUser) GTEST_SKIP() << report;
        EXPECT_EQ(report, "") << name;
        EXPECT_EQ(contents(scratch.path(name)), kOld);
        EXPECT_EQ(status(scratch.path(name)).st_uid, c.owner);
    }
    // The names carry the modes in decimal: 0466 is 310 and 0644 is 420.
    EXPECT_EQ(scratch.entries(), (Names{"fremd310", "fremd420"}));
}

TEST_F(SafeReplace, AnOwnerThatCannotBeGivenAgainKeepsTheFileInPlace) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    ::chmod(scratch.root().c_str(), 0777);
    test_files::write(scratch.path("gemeinsam.txt"), kOld, 0666);
    ino_t inode = status(scratch.path("gemeinsam.txt")).st_ino;
    // This user may write to root's file but cannot give a new file to root. A rename would change
    // the owner, so the bytes must go into the existing file, which the inode and owner below
    // confirm.
    std::string report = test_files::run_as_nobody(scratch.root(), [&] {
        std::string failures;
        APIRET rc = replace("gemeinsam.txt", kNew);
        check(failures, rc == NO_ERROR, "result " + std::to_string(rc));
        return failures;
    });
    if (report == test_files::kNoOtherUser) GTEST_SKIP() << report;
    EXPECT_EQ(report, "");
    struct stat st = status(scratch.path("gemeinsam.txt"));
    EXPECT_EQ(st.st_uid, 0u);
    EXPECT_EQ(st.st_ino, inode);
    EXPECT_EQ(st.st_mode & 07777, 0666u);
    EXPECT_EQ(contents(scratch.path("gemeinsam.txt")), kNew);
    EXPECT_EQ(scratch.entries(), Names{"gemeinsam.txt"});
}

// Calls the service with only name and bytes, leaving place, model and stamp to their defaults.
class NewFile : public SafeReplace {
protected:
    APIRET write_new(std::string_view name, std::string_view bytes) {
        return DosWriteNewFile(scratch.dos_name(name).c_str(), bytes.data(),
                               static_cast<ULONG>(bytes.size()));
    }
};

TEST_F(NewFile, IsCreatedWithTheBytesForTheUserAlone) {
    ::umask(022);
    ASSERT_EQ(write_new("brief.txt.save", kNew), NO_ERROR);
    EXPECT_EQ(contents(scratch.path("brief.txt.save")), kNew);
    // The mask 022 would let 0644 through, so the private mode must come from the service.
    EXPECT_EQ(status(scratch.path("brief.txt.save")).st_mode & 07777, 0600u);
}

TEST_F(NewFile, NeverReplacesAnythingOfThatName) {
    test_files::write(scratch.path("da.save"), kOld);
    // The link leads to nothing, so a check that followed it would find the name free. The entries
    // below show that ziel.txt was not created through it.
    ASSERT_EQ(::symlink("ziel.txt", scratch.path("verweis.save").c_str()), 0);
    EXPECT_EQ(write_new("da.save", kNew), ERROR_FILE_EXISTS);
    EXPECT_EQ(write_new("verweis.save", kNew), ERROR_FILE_EXISTS);
    EXPECT_EQ(contents(scratch.path("da.save")), kOld);
    EXPECT_EQ(scratch.entries(), (Names{"da.save", "verweis.save"}));
}

TEST_F(NewFile, AFailedWriteLeavesNoFile) {
    std::string report = test_files::run_in_child([&] {
        std::string failures;
        // The first 4096 of 32768 bytes still fit, so the file already exists when the write fails
        // and has to be removed again.
        test_files::limit_file_size(4096);
        APIRET rc = write_new("gross.save", kNew);
        check(failures, rc == ERROR_DISK_FULL, "result " + std::to_string(rc));
        return failures;
    });
    EXPECT_EQ(report, "");
    // Looked at from the parent, after the child has ended.
    EXPECT_TRUE(scratch.entries().empty());
}

}  // namespace
