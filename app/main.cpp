// The process entry: the run-time's start-up, which reads the options and hands the program's
// name and the document's, in the program's code page, to the editor's entry routine.
#include "app/command_line.h"
#include "app/entry.h"
#include "platform/base.h"

int main(int argc, char** argv) {
    char* pszDocument = nullptr;
    int iExitCode = 0;
    if (ReadCommandLine(argc, argv, &pszDocument, &iExitCode)) return iExitCode;
    char* apszArguments[] = {argv[0], pszDocument, nullptr};
    const int cArguments = pszDocument ? 2 : 1;
    // An argument without a form in the code page is passed on as the host gave it.
    DosArgumentsToCodePage(cArguments, apszArguments);
    return MorvexMain(cArguments, apszArguments);
}
