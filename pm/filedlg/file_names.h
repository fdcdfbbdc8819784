// What the file dialog knows of names and directories: full names for typed names, the
// directory it starts in, and the subdirectories and files of a directory.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base.h"

namespace pm {

// The full name ("C:\home\anna") of the current directory of drive C:, which the dialog starts
// in whatever drive it is given (C: is the only one).
APIRET current_directory_name(std::string& full);

// The full name of what the user typed, seen from `directory` (a full name such as
// "C:\home\anna"): a relative name, one that starts with \ or /, or one with the drive C:.
// Blanks around it are dropped, both separators are accepted, "." and ".." are folded, and the
// result uses "\" ("C:\home\anna\brief.txt"). Another drive gives ERROR_INVALID_DRIVE, nothing
// typed ERROR_FILE_NOT_FOUND, a result longer than 259 characters ERROR_FILENAME_EXCED_RANGE
// (with the result in full: a directory may be that deep, a file the program takes may not).
APIRET full_name_of(std::string_view typed, std::string_view directory, std::string& full);

// The directory part of a full name and its last part: "C:\home" and "anna" for
// "C:\home\anna"; the root's directory is itself.
std::string directory_of(std::string_view full);
std::string_view last_part_of(std::string_view full);

// What a directory holds, each list sorted: subdirectories (with ".." below the root) and files.
// Names that begin with a dot are hidden, as are entries that are neither; every other host
// name is listed in its program form (see program_name_of).
struct DirectoryContents {
    std::vector<std::string> directories;
    std::vector<std::string> files;
};
APIRET read_directory(std::string_view directory, DirectoryContents& contents);

// What a full name stands for on the disk: nothing yet in an existing directory, nothing in a
// directory that does not exist, a file, a directory, or something else (a device, a pipe).
enum class NameKind { Missing, NoDirectory, File, Directory, Other };
NameKind kind_of(std::string_view full);

}  // namespace pm
