// Temporary directories and the scoped working directory.
#include "tests/support/temp_files.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace test_support;
namespace fs = std::filesystem;

TEST(TempDir, HoldsFilesAndIsRemovedWithThemEvenReadOnlyOnes) {
    fs::path where;
    {
        TempDir dir;
        where = dir.path();
        // The count 12 is needed because of the zero byte: 5 letters, CR, LF, the zero and 4
        // letters. Without it the string would end after 7 bytes. The directory "unter" is made by
        // write().
        const fs::path file = dir.write("unter/brief.txt", std::string("Zeile\r\n\0Ende", 12));
        EXPECT_EQ(file, dir / "unter/brief.txt");
        EXPECT_EQ(read_file(file), std::string("Zeile\r\n\0Ende", 12));
        // Without write permission on the directory its file can't normally be unlinked, so the
        // removal has to deal with the permissions first.
        fs::permissions(dir / "unter", fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_TRUE(file_exists(file));
    }
    EXPECT_FALSE(file_exists(where));
}

TEST(TempDir, EachIsNew) {
    TempDir one;
    TempDir two;
    EXPECT_NE(one.path(), two.path());
    EXPECT_TRUE(fs::is_empty(one.path()));
    // A missing file gives no value, which differs from the empty string of an empty file.
    EXPECT_EQ(read_file(one / "fehlt.txt"), std::nullopt);
}

TEST(WorkingDirectory, GoesBackAtTheEnd) {
    const fs::path before = fs::current_path();
    TempDir dir;
    {
        WorkingDirectory inside(dir.path());
        // The system reports the directory with symbolic links resolved, while the path of the
        // temporary directory may still contain some.
        EXPECT_EQ(fs::current_path(), fs::canonical(dir.path()));
    }
    EXPECT_EQ(fs::current_path(), before);
}
