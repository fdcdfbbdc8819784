// A piece of a test run in a child, as another user: the child reports and always ends there,
// even when it throws, so the test program keeps its own ids and working directory.
#include "tests/support/child_process.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include "tests/support/temp_files.h"

namespace {

namespace fs = std::filesystem;

TEST(ChildProcess, AThrowingChildReportsAndEndsAndTheTestProgramKeepsItsIdsAndFolder) {
    test_support::TempDir dir;
    // The child running as another user must be able to enter a folder it does not own; 0755 gives
    // everyone read and search rights.
    fs::permissions(dir.path(), fs::perms(0755));
    const fs::path folder_before = fs::current_path();
    const uid_t user_before = ::geteuid();
    // The lambdas capture nothing, which is what lets them convert to the plain function pointer
    // in this table.
    const struct {
        const char* name;
        std::string (*run)(const std::string& folder);
        const char* report;
    } cases[] = {
        {"as the user himself",
         [](const std::string& folder) {
             return test_files::run_in_child([&]() -> std::string {
                 // The child changes its folder before it throws, so a change that reached the
                 // test program would show in the check of current_path below.
                 fs::current_path(folder);
                 throw std::runtime_error("kaputt");
             });
         },
         "the child threw: kaputt"},
        {"as an ordinary user",
         [](const std::string& folder) {
             return test_files::run_as_ordinary_user(folder, []() -> std::string {
                 fs::current_path("/");
                 // An int carries no what() text, so the expected report stops after "threw"
                 // without a colon.
                 throw 1;
             });
         },
         "the child threw"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.run(dir.path().string()), c.report) << c.name;
        EXPECT_EQ(fs::current_path(), folder_before) << c.name;
        EXPECT_EQ(::geteuid(), user_before) << c.name;
    }
}

TEST(ChildProcess, AnOrdinaryUserWorksInTheGivenFolder) {
    test_support::TempDir dir;
    fs::permissions(dir.path(), fs::perms(0755));
    const std::string report = test_files::run_as_ordinary_user(dir.path().string(), [&] {
        // An empty string stands for success. Both conditions must hold: the effective user is not
        // root, and the working directory is the given folder.
        return ::geteuid() != 0 && fs::equivalent(fs::current_path(), dir.path()) ? std::string() : "wrong";
    });
    // This must come before the check for an empty report, which the kNoOtherUser text would fail.
    if (report == test_files::kNoOtherUser) GTEST_SKIP() << report;
    EXPECT_EQ(report, "");
}

}  // namespace
