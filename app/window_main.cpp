// The process entry of the desktop window program: opens the window as the display, then runs
// the editor's entry routine in it. Its options --window and --scale N are its own.
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "app/entry.h"
#include "platform/base.h"
#include "pm/display/desktop/desktop_display.h"
#include "pm/display/display.h"

namespace {

// Takes the window's own options out of the command line; false when --scale lacks 1-4.
bool take_window_options(int& argc, char** argv, pm::desktop::DesktopOptions& options) {
    int kept = 1;
    bool ended = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (!ended && arg == "--window") continue;
        if (!ended && arg == "--scale") {
            if (i + 1 >= argc) return false;
            const std::string_view value = argv[++i];
            if (value.size() != 1 || value[0] < '1' || value[0] > '4') return false;
            options.scale = value[0] - '0';
            continue;
        }
        if (arg == "--") ended = true;
        argv[kept++] = argv[i];
    }
    argc = kept;
    argv[argc] = nullptr;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    pm::desktop::DesktopOptions options;
    if (!take_window_options(argc, argv, options)) {
        std::fputs("Aufruf: morvex --window [--scale 1-4] [DATEI]\n", stderr);
        return 2;
    }
    std::string error;
    auto display = pm::desktop::open_desktop_display(options, error);
    if (!display) {
        std::fprintf(stderr, "MORVEX: Kein Desktop erreichbar: %s\n", error.c_str());
        return 1;
    }
    pm::display::choose_display(std::move(display));
    DosArgumentsToCodePage(argc, argv);
    return MorvexMain(argc, argv);
}
