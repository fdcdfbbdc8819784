// File names of drive C: (the host's root) translated to host paths and back.
#pragma once

#include <string>
#include <string_view>

#include "platform/base.h"

namespace pm {

inline constexpr ULONG kDriveC = 3;                 // the only drive; 1 would be A:
inline constexpr std::size_t kMaxNameLength = 259;  // characters of a name, without the NUL

// The host path for a name such as "C:\home\anna\x.txt", "c:/tmp", "\tmp\x", "C:x" or "x.txt":
// the drive is taken off, both separators become '/', relative names stay relative to the
// current directory ("C:" alone is that directory). Another drive gives ERROR_INVALID_DRIVE,
// an empty name ERROR_PATH_NOT_FOUND, one longer than max_length ERROR_FILENAME_EXCED_RANGE.
// The name is the program's (see host_name_of), the host path the host's bytes.
APIRET host_path_from_name(std::string_view name, std::string& host_path,
                           std::size_t max_length = kMaxNameLength);

// The name of an absolute host path as the services return it: "/home/anna" is "C:\home\anna".
std::string name_from_host_path(std::string_view host_path);

}  // namespace pm
