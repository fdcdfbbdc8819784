// Following a name's symbolic links to the file it stands for, by the kernel's rule for links in
// shared directories.
#include "pm/base/link_resolution.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <deque>
#include <string_view>
#include <vector>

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

// Where a link leads, when it may be followed; 0 or an errno.
int read_link(const std::string& link, const struct stat& link_status, std::string& to) {
    if (!may_follow(link, link_status)) return EACCES;
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink(link.c_str(), buffer, sizeof buffer);
    if (n < 0) return errno;
    if (static_cast<std::size_t>(n) == sizeof buffer) return ENAMETOOLONG;
    to.assign(buffer, static_cast<std::size_t>(n));
    return 0;
}

// Puts the components of a path (without empty ones and ".") before those still to walk.
void push_components(std::string_view path, std::deque<std::string>& rest) {
    std::vector<std::string> parts;
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, slash - start);
        if (!part.empty() && part != ".") parts.emplace_back(part);
        start = slash + 1;
    }
    rest.insert(rest.begin(), parts.begin(), parts.end());
}

// Follows only the last component's chain of links, for a relative path.
int follow_last_links(std::string path, std::string& target) {
    for (int depth = 0; depth < kMaxLinkDepth; ++depth) {
        struct stat st;
        const bool exists = ::lstat(path.c_str(), &st) == 0;
        if (!exists && errno != ENOENT) return errno;
        if (!exists || !S_ISLNK(st.st_mode)) {
            target = std::move(path);  // not a link, or nothing there yet
            return 0;
        }
        std::string to;
        if (int err = read_link(path, st, to)) return err;
        path = to.starts_with('/') ? to : parent_directory(path) + "/" + to;
    }
    return ELOOP;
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
    path = absolute_path(std::move(path));
    // Without the current directory only the name's own links can be followed, as the kernel
    // would from there.
    if (!path.starts_with('/')) return follow_last_links(std::move(path), target);
    std::string resolved;  // the directories walked so far, every link followed; "" is the root
    std::deque<std::string> rest;
    push_components(path, rest);
    for (int links = 0; !rest.empty();) {
        const std::string part = std::move(rest.front());
        rest.pop_front();
        if (part == "..") {
            resolved = resolved.substr(0, resolved.rfind('/'));
            continue;
        }
        std::string next = resolved + "/" + part;
        struct stat st;
        if (::lstat(next.c_str(), &st) != 0) {
            if (errno != ENOENT) return errno;
            // Nothing there yet: the rest stands as written.
            for (const std::string& left : rest) next += "/" + left;
            target = std::move(next);
            return 0;
        }
        if (!S_ISLNK(st.st_mode)) {
            resolved = std::move(next);
            continue;
        }
        if (++links > kMaxLinkDepth) return ELOOP;
        std::string to;
        if (int err = read_link(next, st, to)) return err;
        if (to.starts_with('/')) resolved.clear();
        push_components(to, rest);
    }
    target = resolved.empty() ? "/" : resolved;
    return 0;
}

}  // namespace pm
