// The places where the program keeps files of the user's own: its state directory and the
// temporary directory.
#include "pm/base/private_directories.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>

namespace pm {
namespace {

constexpr mode_t kPrivateDirectoryMode = 0700;

// An environment variable holding an absolute path; relative ones are not taken.
std::string absolute_variable(const char* name) {
    const char* value = std::getenv(name);
    return value && value[0] == '/' ? std::string(value) : std::string();
}

// Makes the directory and every missing one above it; 0 or an errno.
int make_directories(const std::string& path) {
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        if (::mkdir(part.c_str(), kPrivateDirectoryMode) != 0 && errno != EEXIST) return errno;
        if (slash == std::string::npos) return 0;
    }
}

}  // namespace

int open_state_directory(UniqueFd& dir, std::string& path) {
    std::string base = absolute_variable("XDG_STATE_HOME");
    if (base.empty()) {
        const std::string home = absolute_variable("HOME");
        if (home.empty()) return ENOENT;
        base = home + "/.local/state";
    }
    path = base + "/morvex";
    if (int err = make_directories(path)) return err;
    dir = open_directory(path);
    if (!dir) return errno;
    struct stat st;
    if (::fstat(dir.get(), &st) != 0) return errno;
    if (st.st_uid != ::geteuid()) {
        dir.close();
        return EACCES;
    }
    return 0;
}

int open_temporary_directory(UniqueFd& dir, std::string& path) {
    path = absolute_variable("TMPDIR");
    if (path.empty()) path = "/tmp";
    dir = open_directory(path);
    return dir ? 0 : errno;
}

}  // namespace pm
