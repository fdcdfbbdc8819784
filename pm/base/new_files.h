// Writing files that must not exist yet: a saved document under a new name, a recovery file.
#pragma once

#include <sys/types.h>

#include <optional>
#include <span>
#include <string>

#include "platform/base.h"

namespace pm {

// Who may use a new file: its mode, taken less the umask, and, when its group bits are meant
// for one group alone, that group (none known: the bits are dropped); where the file cannot be
// given the group, its group bits are dropped too.
struct NewFileRights {
    mode_t mode = 0600;
    bool group_bound = false;
    std::optional<gid_t> group;
};

// Creates NAME in the open directory with the bytes, flushed, never over another file or
// through a link. path is the file's absolute path, for the stamp. On failure nothing of the
// new file is left.
APIRET create_new_file(int dir, const std::string& name, const NewFileRights& rights,
                       std::span<const std::byte> data, const std::string& path, PFILESTAMP written);

}  // namespace pm
