// Reads a resource script and the headers it includes.
#pragma once

#include <filesystem>
#include <vector>

#include "tools/rc/defines.h"
#include "tools/rc/script.h"

namespace rc {

struct ParsedScript {
    Script script;
    Defines defines;
};

// Included headers are looked for beside the script first, then in the include directories.
ParsedScript parse_script(const std::filesystem::path& path,
                          const std::vector<std::filesystem::path>& include_dirs);

}  // namespace rc
