// File stamps: the identity and state of the file a name led to, compared before a later write.
#pragma once

#include <sys/stat.h>

#include <string_view>

#include "platform/base.h"

namespace pm {

bool same_file(const struct stat& a, const struct stat& b);

// A stamp of the file with that status at that absolute path.
void stamp_file(FILESTAMP& stamp, const struct stat& st, std::string_view resolved);

// Whether a file (its status) is the stamp's file, unchanged; for STAMP_ABSENT never.
bool matches_stamp(const FILESTAMP& stamp, const struct stat& st);

}  // namespace pm
