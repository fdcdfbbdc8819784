// Following a name's symbolic links to the file it stands for, by the kernel's rule for links in
// shared directories.
#include "pm/base/link_resolution.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <string_view>

#include "pm/base/posix_io.h"

namespace pm {
namespace {

constexpr int kMaxLinkDepth = 40;

// Whether the link may be followed: the kernel's protection of sticky, world-writable directories.
bool may_follow(const std::string& link, const struct stat& link_status) {
    if (link_status.st_uid == ::geteuid()) return true;
    struct stat dir;
    if (::stat(parent_directory(link).c_str(), &dir) != 0) return false;
    const bool shared = (dir.st_mode & (S_ISVTX | S_IWOTH)) == (S_ISVTX | S_IWOTH);
    return !shared || dir.st_uid == link_status.st_uid;
}

}  // namespace

std::string absolute_path(std::string path) {
    if (path.starts_with('/')) return path;
    char cwd[PATH_MAX];
    if (!::getcwd(cwd, sizeof cwd)) return path;
    std::string_view rest = path;
    while (rest.starts_with("./")) rest.remove_prefix(2);
    return std::string(cwd) + (std::string_view(cwd) == "/" ? "" : "/") + std::string(rest);
}

int resolve_links(std::string path, std::string& target) {
    for (int depth = 0; depth < kMaxLinkDepth; ++depth) {
        struct stat st;
        const bool exists = ::lstat(path.c_str(), &st) == 0;
        if (!exists && errno != ENOENT) return errno;
        if (!exists || !S_ISLNK(st.st_mode)) {
            target = absolute_path(std::move(path));  // not a link, or nothing there yet
            return 0;
        }
        if (!may_follow(path, st)) return EACCES;
        char link[PATH_MAX];
        const ssize_t n = ::readlink(path.c_str(), link, sizeof link);
        if (n < 0) return errno;
        if (static_cast<std::size_t>(n) == sizeof link) return ENAMETOOLONG;
        std::string_view to(link, static_cast<std::size_t>(n));
        path = to.starts_with('/') ? std::string(to) : parent_directory(path) + "/" + std::string(to);
    }
    return ELOOP;
}

}  // namespace pm
