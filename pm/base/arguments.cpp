// The process's start-up arguments converted from the host's UTF-8 to code page 850.
#include <cstring>
#include <optional>
#include <string>

#include "platform/base.h"
#include "pm/base/host_names.h"

APIRET DosArgumentsToCodePage(int argc, char** argv) {
    if (argc < 0 || (argc > 0 && !argv)) return ERROR_INVALID_PARAMETER;
    APIRET rc = NO_ERROR;
    for (int i = 0; i < argc; ++i) {
        if (!argv[i]) continue;
        const std::optional<std::string> name = pm::program_name_of(argv[i]);
        if (!name) {
            rc = ERROR_INVALID_NAME;
            continue;
        }
        // One byte per character is never longer than its UTF-8 form, so it fits in place.
        std::memcpy(argv[i], name->c_str(), name->size() + 1);
    }
    return rc;
}
