// The process's start-up arguments, given as the host's bytes, in their program form.
#include <deque>
#include <string>

#include "platform/base.h"
#include "pm/base/host_names.h"

APIRET DosArgumentsToCodePage(int argc, char** argv) {
    // The program forms live as long as the process, as the host's arguments do; stand-ins can
    // make a form longer than the host's bytes, so it cannot take their place.
    static std::deque<std::string> forms;
    if (argc < 0 || (argc > 0 && !argv)) return ERROR_INVALID_PARAMETER;
    for (int i = 0; i < argc; ++i) {
        if (!argv[i]) continue;
        argv[i] = forms.emplace_back(pm::program_name_of(argv[i])).data();
    }
    return NO_ERROR;
}
