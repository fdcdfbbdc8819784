// The process entry: the run-time's start-up, which reads the options, puts the platform
// together (every window class, the resources, the terminal as the display) and hands the
// document's name to the editor's entry routine; a desktop window is the companion program's.
#include "app/command_line.h"
#include "pm/display/terminal/terminal_display.h"
#include "pm/display/window_program.h"
#include "pm/system/install_platform.h"
#include "resources/resource_blob.h"

int main(int argc, char** argv) {
    COMMANDLINE cl;
    int iExitCode = 0;
    if (ReadCommandLine(argc, argv, &cl, &iExitCode)) return iExitCode;
    if (cl.fWindow || pm::display::started_from_desktop())
        return pm::display::run_desktop_window_program(argv);
    pm::install_platform({pm_resource_blob, pm_resource_blob_size}, pm::terminal::open_terminal_display);
    return RunEditor(argv[0], &cl);
}
