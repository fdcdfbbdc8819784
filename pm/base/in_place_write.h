// Overwriting a file itself, keeping its identity, after a flushed backup copy: for hard links,
// mounted files and files in directories the user cannot write.
#pragma once

#include <sys/stat.h>

#include <span>
#include <string>

#include "platform/base.h"
#include "pm/base/posix_io.h"

namespace pm {

// The real file being replaced: its absolute path, its directory, its name there, and its status
// when it was opened for writing.
struct ReplaceTarget {
    std::string path;
    UniqueFd directory;
    std::string name;
    struct stat status {};
};

// Writes the bytes into the file only after a flushed backup exists (beside it, else in the
// user's state directory, else the temporary directory) and the space is reserved. A failed
// write is undone from the backup; the backup is removed unless it is then the only copy of the
// old contents. The stamp, when given, becomes the written file's.
APIRET replace_in_place(const ReplaceTarget& target, std::span<const std::byte> data, PFILESTAMP stamp);

}  // namespace pm
