// The process entry of the desktop window program: opens the window as the display, puts the
// platform together, then runs the editor's entry routine in it.
#include <cstdio>
#include <string>

#include "app/command_line.h"
#include "pm/display/desktop/desktop_display.h"
#include "pm/display/display.h"
#include "pm/system/install_platform.h"
#include "resources/resource_blob.h"

int main(int argc, char** argv) {
    COMMANDLINE cl;
    int iExitCode = 0;
    if (ReadCommandLine(argc, argv, &cl, &iExitCode)) return iExitCode;
    std::string error;
    auto display = pm::desktop::open_desktop_display({cl.iScale}, error);
    if (!display) {
        std::fprintf(stderr, "morvex: Kein Desktop erreichbar (%s).\n", error.c_str());
        return 1;
    }
    pm::install_platform({pm_resource_blob, pm_resource_blob_size}, nullptr);
    pm::display::choose_display(std::move(display));
    return RunEditor(argv[0], &cl);
}
