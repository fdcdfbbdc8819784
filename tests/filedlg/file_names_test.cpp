// The file dialog's names: typed names made full, the starting directory, directory contents.
#include "pm/filedlg/file_names.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "tests/base/scratch_dir.h"

namespace {

using Names = std::vector<std::string>;

TEST(FileNames, TypedNamesBecomeFullNamesWithBackslashes) {
    // Four steps up from "C:\home\anna" stop at the root, so "..\..\..\..\x" gives "C:\x". A drive
    // other than C is refused even for a relative name such as "A:x.txt". "C:" alone means the
    // directory itself, and blanks alone count as no name, because they are trimmed first.
    const struct {
        const char* typed;
        const char* directory;
        APIRET rc;
        const char* full;
    } cases[] = {
        {"brief.txt", "C:\\home\\anna", NO_ERROR, "C:\\home\\anna\\brief.txt"},
        {"texte\\brief.txt", "C:\\home\\anna", NO_ERROR, "C:\\home\\anna\\texte\\brief.txt"},
        {"texte/brief.txt", "C:\\home\\anna", NO_ERROR, "C:\\home\\anna\\texte\\brief.txt"},
        {"\\tmp\\x.txt", "C:\\home\\anna", NO_ERROR, "C:\\tmp\\x.txt"},
        {"/tmp/x.txt", "C:\\home\\anna", NO_ERROR, "C:\\tmp\\x.txt"},
        {"C:\\tmp\\x.txt", "C:\\home\\anna", NO_ERROR, "C:\\tmp\\x.txt"},
        {"c:/tmp//x.txt", "C:\\home\\anna", NO_ERROR, "C:\\tmp\\x.txt"},
        {"C:brief.txt", "C:\\home\\anna", NO_ERROR, "C:\\home\\anna\\brief.txt"},
        {"..\\bernd\\x", "C:\\home\\anna", NO_ERROR, "C:\\home\\bernd\\x"},
        {".\\.\\x", "C:\\home\\anna", NO_ERROR, "C:\\home\\anna\\x"},
        {"..\\..\\..\\..\\x", "C:\\home\\anna", NO_ERROR, "C:\\x"},
        {"  brief.txt  ", "C:\\home", NO_ERROR, "C:\\home\\brief.txt"},
        {"brief.txt", "C:\\", NO_ERROR, "C:\\brief.txt"},
        {"..", "C:\\home", NO_ERROR, "C:\\"},
        {"C:", "C:\\home", NO_ERROR, "C:\\home"},
        {"d:\\x.txt", "C:\\home", ERROR_INVALID_DRIVE, ""},
        {"A:x.txt", "C:\\home", ERROR_INVALID_DRIVE, ""},
        {"", "C:\\home", ERROR_FILE_NOT_FOUND, ""},
        {"   ", "C:\\home", ERROR_FILE_NOT_FOUND, ""},
    };
    for (const auto& c : cases) {
        std::string full;
        EXPECT_EQ(pm::full_name_of(c.typed, c.directory, full), c.rc) << c.typed;
        // In the rows with an error the last column is only a filler; what full holds then is not
        // checked.
        if (c.rc == NO_ERROR) {
            EXPECT_EQ(full, c.full) << c.typed;
        }
    }
}

TEST(FileNames, FullNamesPast259CharactersAreRefused) {
    std::string full;
    // The directory has 3 + 200 = 203 characters. A backslash and 55 letters bring it to exactly
    // 259, the longest name allowed; 56 letters make 260.
    std::string directory = "C:\\" + std::string(200, 'd');
    EXPECT_EQ(pm::full_name_of(std::string(55, 'f'), directory, full), NO_ERROR);  // 259
    EXPECT_EQ(full.size(), 259u);
    EXPECT_EQ(pm::full_name_of(std::string(56, 'f'), directory, full), ERROR_FILENAME_EXCED_RANGE);
}

TEST(FileNames, DirectoryAndLastPart) {
    // The root keeps its backslash: the directory of "C:\brief.txt" is "C:\", because "C:" alone
    // would mean the current directory. Elsewhere the directory ends without one. For the root
    // itself the last part is empty.
    const struct {
        const char* full;
        const char* directory;
        const char* last;
    } cases[] = {
        {"C:\\home\\anna\\brief.txt", "C:\\home\\anna", "brief.txt"},
        {"C:\\brief.txt", "C:\\", "brief.txt"},
        {"C:\\", "C:\\", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pm::directory_of(c.full), c.directory) << c.full;
        EXPECT_EQ(pm::last_part_of(c.full), c.last) << c.full;
    }
}

class FileNamesOnDisk : public ::testing::Test {
protected:
    // The links have relative targets, which are resolved from the directory that holds the link:
    // "verweis" leads to "texte" beside it, while "kaputt" leads nowhere. With the named pipe and
    // the names that begin with a dot, this covers the entries that need a decision when listed.
    void SetUp() override {
        for (const char* dir : {"texte", "Archiv", "zettel", ".versteckt"})
            ::mkdir(scratch.path(dir).c_str(), 0755);
        for (const char* file : {"brief.txt", "Anlage.txt", "zz", ".profil"})
            test_files::write(scratch.path(file), "x");
        ::symlink("texte", scratch.path("verweis").c_str());
        ::symlink("fehlt", scratch.path("kaputt").c_str());
        ::mkfifo(scratch.path("rohr").c_str(), 0644);
    }
    test_files::ScratchDir scratch;
};

TEST_F(FileNamesOnDisk, DirectoryContentsAreSortedWithoutHiddenNames) {
    pm::DirectoryContents contents;
    ASSERT_EQ(pm::read_directory(scratch.dos_name("."), contents), NO_ERROR);
    // The link "verweis" is listed as the directory it leads to. The broken link and the named
    // pipe appear in neither list, and ".." stands first although it begins with a dot.
    EXPECT_EQ(contents.directories, (Names{"..", "Archiv", "texte", "verweis", "zettel"}));
    EXPECT_EQ(contents.files, (Names{"Anlage.txt", "brief.txt", "zz"}));
}

TEST_F(FileNamesOnDisk, TheRootHasNoParent) {
    pm::DirectoryContents contents;
    ASSERT_EQ(pm::read_directory("C:\\", contents), NO_ERROR);
    // The root's contents differ from one machine to another, so single names are looked up
    // instead of comparing whole lists. This relies on the host having a "/tmp".
    EXPECT_TRUE(std::find(contents.directories.begin(), contents.directories.end(), "..") ==
                contents.directories.end());
    EXPECT_TRUE(std::find(contents.directories.begin(), contents.directories.end(), "tmp") !=
                contents.directories.end());
}

TEST_F(FileNamesOnDisk, AMissingDirectoryCannotBeRead) {
    pm::DirectoryContents contents;
    // The old entry shows that a failed read leaves the caller's lists as they were, so a dialog
    // can go on showing them.
    contents.files = {"bleibt"};
    EXPECT_EQ(pm::read_directory(scratch.dos_name("fehlt"), contents), ERROR_PATH_NOT_FOUND);
    EXPECT_EQ(contents.files, Names{"bleibt"});
}

TEST_F(FileNamesOnDisk, KindsOfNames) {
    // Links are followed, so the broken one counts as Missing although an entry of that name
    // exists. Missing means that the directory is there and the last part is not; NoDirectory
    // means that the part before it is absent or, as in "brief.txt\neu.txt", is a file.
    const struct {
        const char* name;
        pm::NameKind kind;
    } cases[] = {
        {"brief.txt", pm::NameKind::File},
        {"texte", pm::NameKind::Directory},
        {"verweis", pm::NameKind::Directory},
        {"neu.txt", pm::NameKind::Missing},
        {"kaputt", pm::NameKind::Missing},
        {"fehlt\\neu.txt", pm::NameKind::NoDirectory},
        {"brief.txt\\neu.txt", pm::NameKind::NoDirectory},
        {"rohr", pm::NameKind::Other},
    };
    for (const auto& c : cases) EXPECT_EQ(pm::kind_of(scratch.dos_name(c.name)), c.kind) << c.name;
}

TEST_F(FileNamesOnDisk, TheStartIsTheCurrentDirectoryOfC) {
    test_support::WorkingDirectory here(scratch.path("texte"));
    std::string full;
    ASSERT_EQ(pm::current_directory_name(full), NO_ERROR);
    EXPECT_EQ(full, scratch.dos_name("texte"));
    // The second change comes while full still holds the first name, so the last check also shows
    // that the old text is replaced, not extended. The root is given with its backslash, "texte"
    // without one.
    test_support::WorkingDirectory root("/");
    ASSERT_EQ(pm::current_directory_name(full), NO_ERROR);
    EXPECT_EQ(full, "C:\\");
}

}  // namespace
