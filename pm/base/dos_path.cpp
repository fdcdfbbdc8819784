// File names of drive C: (the host's root) translated to host paths and back.
#include "pm/base/dos_path.h"

#include <algorithm>

#include "pm/base/host_names.h"

namespace pm {

APIRET host_path_from_name(std::string_view name, std::string& host_path, std::size_t max_length) {
    if (name.size() > max_length) return ERROR_FILENAME_EXCED_RANGE;
    if (name.size() >= 2 && name[1] == ':') {
        if (name[0] != 'C' && name[0] != 'c') return ERROR_INVALID_DRIVE;
        name.remove_prefix(2);
        if (name.empty()) name = ".";
    }
    if (name.empty()) return ERROR_PATH_NOT_FOUND;
    // The separators first: a backslash that is part of a host name stands coded, as "¤005C".
    std::string separated(name);
    std::replace(separated.begin(), separated.end(), '\\', '/');
    host_path = host_name_of(separated);
    return NO_ERROR;
}

std::string name_from_host_path(std::string_view host_path) {
    std::string name = "C:" + program_name_of(host_path);
    std::replace(name.begin(), name.end(), '/', '\\');
    return name;
}

}  // namespace pm
