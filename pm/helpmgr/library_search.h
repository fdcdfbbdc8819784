// Where the help manager looks for a help library: the folders of HELP, beside the executable,
// the installed data folder beside it and the one compiled in, the current directory.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace pm::help {

// The places of an installation that the search knows.
struct SearchPlaces {
    std::string_view help_variable;        // the HELP environment variable, folders separated by ':'
    std::filesystem::path executable;      // the running program; empty when unknown
    std::filesystem::path data_from_bin;   // the data folder relative to the executable's folder
    std::filesystem::path installed_data;  // the data folder of the installation prefix
};

// The folders to look in, in order; empty entries of HELP are skipped.
std::vector<std::filesystem::path> library_folders(const SearchPlaces& places);

// The first of those folders holding a file of that name, as the path of the file.
std::optional<std::filesystem::path> find_library_file(std::string_view name, const SearchPlaces& places);

// The installed data folder relative to the folder of an installed program: the editor sits in
// the prefix's bin folder, its desktop window program in libexec/morvex.
std::filesystem::path data_from_folder_of(const std::filesystem::path& executable);

// The places of this process: its environment, /proc/self/exe and the installation it was built for.
SearchPlaces this_program_places();

}  // namespace pm::help
