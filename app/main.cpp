// The process entry: the run-time's start-up, which hands the command line, in the program's
// code page, to the editor's entry routine; a desktop window is the companion program's.
#include "app/entry.h"
#include "platform/base.h"
#include "pm/display/window_program.h"

int main(int argc, char** argv) {
    if (pm::display::wants_desktop_window(argc, argv)) return pm::display::run_desktop_window_program(argv);
    DosArgumentsToCodePage(argc, argv);
    return MorvexMain(argc, argv);
}
