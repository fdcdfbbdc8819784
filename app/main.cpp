// The process entry: hands the command line to the editor's entry routine.
#include "app/entry.h"

int main(int argc, char** argv) { return MorvexMain(argc, argv); }
