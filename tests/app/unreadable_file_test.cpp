// A name that exists but cannot be read (a directory, a named pipe, a write-only file) is
// refused with an error box and never taken for a new document, so nothing is ever written to it.
// (The file dialog itself refuses directories and named pipes; Open meets the write-only file.)
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/editor_state.h"
#include "tests/app/app_fixture.h"
#include "tests/support/child_process.h"

namespace {

using test_support::ScriptedUser;

enum class Kind { Directory, NamedPipe, WriteOnly };

// Makes the name as the case has it and returns its path.
std::string make(const test_support::TempDir& dir, Kind kind) {
    switch (kind) {
        case Kind::Directory:
            return dir.write("ordner/inhalt.txt", "x").parent_path().string();
        case Kind::NamedPipe: {
            const std::string path = (dir / "rohr").string();
            ::mkfifo(path.c_str(), 0666);
            return path;
        }
        case Kind::WriteOnly: {
            const std::string path = dir.write("nurschreiben.txt", "geheim").string();
            ::chmod(path.c_str(), 0222);
            return path;
        }
    }
    return {};
}

// What the name is after the run: its kind and, for a file, its bytes.
std::string state_of(const std::string& path) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) return "missing";
    if (S_ISDIR(st.st_mode)) return "directory";
    if (S_ISFIFO(st.st_mode)) return "pipe";
    ::chmod(path.c_str(), 0644);
    return "file " + test_support::read_file(path).value_or("?");
}

// The editor's state after the refusal: an empty unnamed document, not modified, titled "MORVEX".
void expect_refused(ScriptedUser& user) {
    user.expectBox("Datei kann nicht gelesen werden.", "Fehler").answer(MBID_OK);
    user.wait(200);
    user.expectTitle("MORVEX");
    user.expectScreenLine(app_test::kStatusRow, app_test::status_text(1, 1, false));
    user.check([](test_support::Screen&) {
        EXPECT_EQ(fNamed, 0);
        EXPECT_EQ(fModified, 0);
        EXPECT_EQ(app_test::editor_text(), "");
    });
    // Save asks for a name instead of writing to the refused one.
    user.type("Text");
    user.ctrl('s');
    user.expectDialog("Sichern unter");
    user.press(VK_ESC);
    user.press(VK_F3);
    user.expectBox("Datei vor dem Verlassen sichern?", "Editor beenden").answer(MBID_NO);
}

TEST(UnreadableFile, IsRefusedFromTheCommandLineAndFromOpen) {
    const struct {
        const char* name;
        Kind kind;
        bool from_open;
        const char* after;
    } cases[] = {
        {"directory", Kind::Directory, false, "directory"},
        {"named pipe", Kind::NamedPipe, false, "pipe"},
        {"write-only file", Kind::WriteOnly, false, "file geheim"},
        {"write-only file from Open", Kind::WriteOnly, true, "file geheim"},
    };
    for (const auto& c : cases) {
        test_support::TempDir dir;
        ::chmod(dir.path().c_str(), 0777);
        const std::string path = make(dir, c.kind);
        // A user who cannot read a write-only file: not root.
        const std::string report = test_files::run_as_ordinary_user(dir.path().string(), [&] {
            ScriptedUser user;
            if (c.from_open) app_test::open_file(user, path);
            expect_refused(user);
            const int status = user.run(c.from_open ? std::vector<std::string>{"morvex"}
                                                    : std::vector<std::string>{"morvex", path});
            return status == 0 && !::testing::Test::HasFailure() ? std::string() : std::string("failed");
        });
        if (report == test_files::kNoOtherUser) GTEST_SKIP() << report;
        EXPECT_EQ(report, "") << c.name << " (the child's failures are listed above)";
        EXPECT_EQ(state_of(path), c.after) << c.name;
    }
}

}  // namespace
