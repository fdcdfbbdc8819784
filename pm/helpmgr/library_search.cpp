// The search for a help library. HELP only ever names folders to read a library from.
#include "pm/helpmgr/library_search.h"

#include <cstdlib>

namespace pm::help {

// Builds an ordered list of candidate folders from a set of places and answers with the path of
// the first regular file of the wanted name. The list is made without checking that a folder
// exists; only find_library_file looks on the disk, so the order of the list is the order of
// precedence. this_program_places gathers the input from the environment and the running process.
std::vector<std::filesystem::path> library_folders(const SearchPlaces& places) {
    std::vector<std::filesystem::path> folders;
    for (std::string_view rest = places.help_variable; !rest.empty();) {
        const auto colon = rest.find(':');
        const std::string_view folder = rest.substr(0, colon);
        if (!folder.empty()) folders.emplace_back(folder);
        rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
    }
    if (!places.executable.empty()) {
        const std::filesystem::path beside = places.executable.parent_path();
        folders.push_back(beside);
        folders.push_back((beside / places.data_from_bin).lexically_normal());
    }
    folders.push_back(places.installed_data);
    folders.emplace_back(".");
    return folders;
}

std::optional<std::filesystem::path> find_library_file(std::string_view name, const SearchPlaces& places) {
    for (const std::filesystem::path& folder : library_folders(places)) {
        std::error_code error;
        const std::filesystem::path file = folder / name;
        // The error_code form answers false for a missing or unreadable folder instead of
        // throwing, so the search goes on to the next one.
        if (std::filesystem::is_regular_file(file, error)) return file;
    }
    return std::nullopt;
}

std::filesystem::path data_from_folder_of(const std::filesystem::path& executable) {
    return executable.filename() == "morvex-window" ? PM_HELP_DATA_FROM_LIBEXEC : PM_HELP_DATA_FROM_BIN;
}

SearchPlaces this_program_places() {
    const char* help = std::getenv("HELP");
    std::error_code error;
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) executable.clear();
    // Must run before the move below empties the path.
    std::filesystem::path data_from_folder = data_from_folder_of(executable);
    // An unset HELP becomes an empty text, since a string_view cannot be built from null. The view
    // points into the environment, so use the result before HELP is changed.
    return SearchPlaces{help ? help : "", std::move(executable), std::move(data_from_folder),
                        PM_HELP_DATA_DIR};
}

}  // namespace pm::help
