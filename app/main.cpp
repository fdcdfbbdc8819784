// The process entry: the run-time's start-up, which puts the platform together (every window
// class, the resources, the terminal as the display) and hands the command line, in the
// program's code page, to the editor's entry routine.
#include "app/entry.h"
#include "platform/base.h"
#include "pm/display/terminal/terminal_display.h"
#include "pm/system/install_platform.h"
#include "resources/resource_blob.h"

int main(int argc, char** argv) {
    pm::install_platform({pm_resource_blob, pm_resource_blob_size}, pm::terminal::open_terminal_display);
    DosArgumentsToCodePage(argc, argv);
    return MorvexMain(argc, argv);
}
