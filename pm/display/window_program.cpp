// Starting the desktop window program: found beside this program or in its installed place.
#include "pm/display/window_program.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "pm/display/desktop_session.h"

namespace pm::display {
namespace {

constexpr const char* kWindowProgram = "morvex-window";
// PM_WINDOW_PROGRAM_FROM_BIN: its installed folder seen from the editor's, set by the build.

}  // namespace

bool started_from_desktop() {
    return !::isatty(STDIN_FILENO) && named_desktop_session().any();
}

int run_desktop_window_program(char** argv) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const std::filesystem::path folder = self.parent_path();
        for (const std::filesystem::path& program :
             {folder / kWindowProgram, folder / PM_WINDOW_PROGRAM_FROM_BIN / kWindowProgram})
            ::execv(program.c_str(), argv);
    }
    std::fputs("morvex: Das Desktopfenster kann nicht gestartet werden (morvex-window fehlt).\n", stderr);
    return 1;
}

}  // namespace pm::display
