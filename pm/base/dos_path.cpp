// File names of drive C: (the host's root) translated to host paths and back.
#include "pm/base/dos_path.h"

#include <algorithm>

#include "pm/base/host_names.h"

namespace pm {

APIRET host_path_from_name(std::string_view name, std::string& host_path) {
    if (name.size() > kMaxNameLength) return ERROR_FILENAME_EXCED_RANGE;
    if (name.size() >= 2 && name[1] == ':') {
        if (name[0] != 'C' && name[0] != 'c') return ERROR_INVALID_DRIVE;
        name.remove_prefix(2);
        if (name.empty()) name = ".";
    }
    if (name.empty()) return ERROR_PATH_NOT_FOUND;
    host_path = host_name_of(name);
    std::replace(host_path.begin(), host_path.end(), '\\', '/');
    return NO_ERROR;
}

std::optional<std::string> name_from_host_path(std::string_view host_path) {
    std::optional<std::string> name = program_name_of(host_path);
    if (!name) return std::nullopt;
    name->insert(0, "C:");
    std::replace(name->begin(), name->end(), '/', '\\');
    return name;
}

}  // namespace pm
