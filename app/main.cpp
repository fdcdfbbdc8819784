// The process entry: the run-time's start-up, which reads the options and hands the document's
// name to the editor's entry routine; a desktop window is the companion program's.
#include "app/command_line.h"
#include "pm/display/window_program.h"

int main(int argc, char** argv) {
    COMMANDLINE cl;
    int iExitCode = 0;
    if (ReadCommandLine(argc, argv, &cl, &iExitCode)) return iExitCode;
    if (cl.fWindow || pm::display::started_from_desktop())
        return pm::display::run_desktop_window_program(argv);
    return RunEditor(argv[0], &cl);
}
