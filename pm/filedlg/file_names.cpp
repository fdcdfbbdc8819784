// What the file dialog knows of names and directories: full names for typed names, the
// directory it starts in, and the subdirectories and files of a directory.
#include "pm/filedlg/file_names.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "pm/base/dos_path.h"
#include "pm/base/error_codes.h"
#include "pm/base/host_names.h"

namespace pm {
namespace {

// Turns typed text into full names and asks the host file system about them. Full names start with
// kRoot and use backslashes; host_path_of translates them just before opendir or stat, and
// program_name_of translates directory entries on the way back. full_name_of builds the form that
// directory_of, last_part_of, read_directory and kind_of expect, so typed text goes through it
// first. No state is kept between calls.
constexpr std::string_view kRoot = "C:\\";

bool is_separator(char c) {
    return c == '\\' || c == '/';
}

// Adds the parts of a name to a list of directory parts, folding "." and "..".
void append_parts(std::string_view name, std::vector<std::string_view>& parts) {
    // With "home\..\new", "home" is pushed, ".." pops it and "new" is pushed. A ".." with nothing
    // left to pop is ignored, so a name cannot climb above the root, and doubled separators yield
    // empty parts that are skipped.
    while (!name.empty()) {
        std::size_t end = 0;
        while (end < name.size() && !is_separator(name[end])) ++end;
        std::string_view part = name.substr(0, end);
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        // The last part has no separator after it, so end + 1 would pass the end of the view
        // without the std::min.
        name.remove_prefix(std::min(end + 1, name.size()));
    }
}

// Sorts names as a reader expects: letters without regard to case, then by bytes.
void sort_names(std::vector<std::string>& names) {
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        int folded = ::strcasecmp(a.c_str(), b.c_str());
        // Names that differ only in case fall back to byte order, so "Brief" comes before "brief"
        // and the order never depends on how the host lists them.
        return folded != 0 ? folded < 0 : a < b;
    });
}

// The host path of a full name of any length: the directories the dialog walks may be deeper
// than a name the program can take.
std::string host_path_of(std::string_view full) {
    std::string host;
    host_path_from_name(full, host, std::string_view::npos);
    return host;
}

}  // namespace

APIRET current_directory_name(std::string& full) {
    ULONG size = 0;
    APIRET rc = DosQueryCurrentDir(kDriveC, nullptr, &size);  // asks for the size
    if (rc != ERROR_BUFFER_OVERFLOW) return rc;
    std::vector<BYTE> name(size);
    if ((rc = DosQueryCurrentDir(kDriveC, name.data(), &size)) != NO_ERROR) return rc;
    // The queried name comes without drive and leading backslash, so the root goes in front:
    // "home\anna" becomes "C:\home\anna".
    full = std::string(kRoot) + reinterpret_cast<const char*>(name.data());
    return NO_ERROR;
}

APIRET full_name_of(std::string_view typed, std::string_view directory, std::string& full) {
    std::size_t first = typed.find_first_not_of(" \t");
    if (first == std::string_view::npos) return ERROR_FILE_NOT_FOUND;
    typed = typed.substr(first, typed.find_last_not_of(" \t") - first + 1);
    if (typed.size() >= 2 && typed[1] == ':') {
        if (typed[0] != 'C' && typed[0] != 'c') return ERROR_INVALID_DRIVE;
        typed.remove_prefix(2);
    }
    // The parts are views into typed and directory, so full must not be the string behind either
    // of them: it is overwritten while the parts are still being read.
    std::vector<std::string_view> parts;
    // The drive is already removed, so "C:brief.txt" counts as relative to the directory and a
    // bare "C:" gives the directory itself. The empty test must come first because front() needs a
    // character.
    if (typed.empty() || !is_separator(typed.front()))
        append_parts(directory.substr(std::min(kRoot.size(), directory.size())), parts);
    append_parts(typed, parts);
    full = kRoot;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i) full += '\\';
        full += parts[i];
    }
    return full.size() > kMaxNameLength ? ERROR_FILENAME_EXCED_RANGE : NO_ERROR;
}

std::string directory_of(std::string_view full) {
    std::size_t last = full.find_last_of('\\');
    // In "C:\home" the last backslash is at index 2, inside the root, so the whole root is
    // returned and keeps its backslash.
    if (last == std::string_view::npos || last < kRoot.size()) return std::string(kRoot);
    return std::string(full.substr(0, last));
}

std::string_view last_part_of(std::string_view full) {
    std::size_t last = full.find_last_of('\\');
    return last == std::string_view::npos ? full : full.substr(last + 1);
}

APIRET read_directory(std::string_view directory, DirectoryContents& contents) {
    const std::string host = host_path_of(directory);
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(host.c_str()), ::closedir);
    if (!dir) return errno == ENOENT ? ERROR_PATH_NOT_FOUND : error_from_errno(errno, ERROR_READ_FAULT);
    // Cleared only once the directory is open, so a failed call leaves the caller's earlier lists
    // as they were.
    contents = {};
    if (directory.size() > kRoot.size()) contents.directories.emplace_back("..");
    while (const dirent* entry = ::readdir(dir.get())) {
        // This also skips the host's own "." and ".."; the ".." entry was added above, where the
        // root can be left out.
        if (entry->d_name[0] == '.') continue;
        struct stat st;
        // Flag 0 follows symbolic links, so a link to a directory is listed among the directories.
        if (::fstatat(::dirfd(dir.get()), entry->d_name, &st, 0) != 0) continue;  // a broken link
        if (S_ISDIR(st.st_mode))
            contents.directories.push_back(program_name_of(entry->d_name));
        else if (S_ISREG(st.st_mode))
            contents.files.push_back(program_name_of(entry->d_name));
    }
    sort_names(contents.files);
    sort_names(contents.directories);  // ".." sorts first
    return NO_ERROR;
}

NameKind kind_of(std::string_view full) {
    struct stat st;
    // When the name itself cannot be examined, its directory decides: for "C:\home\new.txt" the
    // answer is Missing if "C:\home" is a directory, otherwise NoDirectory.
    if (::stat(host_path_of(full).c_str(), &st) != 0)
        return ::stat(host_path_of(directory_of(full)).c_str(), &st) == 0 && S_ISDIR(st.st_mode)
                   ? NameKind::Missing
                   : NameKind::NoDirectory;
    if (S_ISDIR(st.st_mode)) return NameKind::Directory;
    return S_ISREG(st.st_mode) ? NameKind::File : NameKind::Other;
}

}  // namespace pm
