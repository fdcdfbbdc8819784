// The process entry: the run-time's start-up, which hands the command line, in the program's
// code page, to the editor's entry routine.
#include "app/entry.h"
#include "platform/base.h"

int main(int argc, char** argv) {
    DosArgumentsToCodePage(argc, argv);
    return MorvexMain(argc, argv);
}
