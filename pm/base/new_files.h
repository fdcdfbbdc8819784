// Writing files that must not exist yet: a saved document under a new name, a recovery file.
#pragma once

#include <sys/types.h>

#include <span>
#include <string>

#include "platform/base.h"

namespace pm {

// Creates NAME in the open directory with the bytes, flushed, never over another file or
// through a link; the mode is taken less the umask. path is the file's absolute path, for the
// stamp. On failure nothing of the new file is left.
APIRET create_new_file(int dir, const std::string& name, mode_t mode, std::span<const std::byte> data,
                       const std::string& path, PFILESTAMP written);

}  // namespace pm
