// Saving without ever losing the old file: the new bytes go to a new file beside it that is
// renamed over it, or, where a rename cannot keep the file (hard links, a mounted file), into the
// file itself after a flushed backup copy; and writing files that must not exist yet.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <span>

#include "pm/base/dos_path.h"
#include "pm/base/error_codes.h"
#include "pm/base/posix_io.h"

namespace pm {
namespace {

constexpr int kMaxLinkDepth = 40;
constexpr std::size_t kMaxSideNameBase = 200;  // bytes of the file's name kept in a side file's name
constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;

using Bytes = std::span<const std::byte>;

APIRET write_error(int err) {
    return error_from_errno(err, ERROR_WRITE_FAULT);
}

// The file a host path stands for: the end of its chain of symbolic links, which need not
// exist yet. 0 or an errno.
int follow_links(std::string path, std::string& target) {
    for (int depth = 0; depth < kMaxLinkDepth; ++depth) {
        char link[PATH_MAX];
        ssize_t n = ::readlink(path.c_str(), link, sizeof link);
        if (n < 0) {
            if (errno != EINVAL && errno != ENOENT) return errno;
            target = std::move(path);  // not a link, or nothing there yet
            return 0;
        }
        if (static_cast<std::size_t>(n) == sizeof link) return ENAMETOOLONG;
        std::string_view to(link, static_cast<std::size_t>(n));
        path = to.starts_with('/') ? std::string(to) : parent_directory(path) + "/" + std::string(to);
    }
    return ELOOP;
}

// A file created beside another as ".NAME.XXXXXX", removed again unless it is kept.
class SideFile {
public:
    SideFile() = default;
    SideFile(const SideFile&) = delete;
    SideFile& operator=(const SideFile&) = delete;
    ~SideFile() { discard(); }

    int create(const std::string& directory, std::string_view beside) {
        std::string pattern = directory + "/." + std::string(beside.substr(0, kMaxSideNameBase)) + ".XXXXXX";
        int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
        if (fd < 0) return errno;
        fd_ = UniqueFd(fd);
        path_ = std::move(pattern);
        return 0;
    }
    int fd() const { return fd_.get(); }
    UniqueFd& descriptor() { return fd_; }
    const std::string& path() const { return path_; }
    void keep() { path_.clear(); }
    void discard() {
        if (path_.empty()) return;
        ::unlink(path_.c_str());
        path_.clear();
    }

private:
    std::string path_;
    UniqueFd fd_;
};

// The real file being replaced, as it was when it was opened for writing.
struct Target {
    std::string path;
    std::string directory;
    struct stat status {};
};

bool same_file(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Writes, flushes and closes; 0 or the errno of the first failure.
int write_flush_close(UniqueFd& fd, Bytes data) {
    if (int err = write_fully(fd.get(), data).error) return err;
    if (::fsync(fd.get()) != 0) return errno;
    return fd.close();
}

APIRET write_new_file(const std::string& path, Bytes data) {
    UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666));
    if (!fd) return errno == ENOENT ? ERROR_PATH_NOT_FOUND : write_error(errno);
    if (int err = write_flush_close(fd, data)) {
        fd.close();
        ::unlink(path.c_str());
        return write_error(err);
    }
    return write_error(flush_directory(parent_directory(path)));
}

// Replaces the file by a new one with its owner and mode. Sets in_place instead when the new
// file could not take the old one's owner or place (a mounted file, another file system).
APIRET replace_by_rename(const Target& target, Bytes data, bool& in_place) {
    SideFile fresh;
    if (int err = fresh.create(target.directory, last_component(target.path))) return write_error(err);
    struct stat own;
    if (::fstat(fresh.fd(), &own) != 0) return write_error(errno);
    if ((own.st_uid != target.status.st_uid || own.st_gid != target.status.st_gid) &&
        ::fchown(fresh.fd(), target.status.st_uid, target.status.st_gid) != 0) {
        in_place = true;
        return NO_ERROR;
    }
    if (::fchmod(fresh.fd(), target.status.st_mode & 07777) != 0) return write_error(errno);
    if (int err = write_flush_close(fresh.descriptor(), data)) return write_error(err);
    if (::rename(fresh.path().c_str(), target.path.c_str()) != 0) {
        if (errno != EBUSY && errno != EXDEV) return write_error(errno);
        in_place = true;
        return NO_ERROR;
    }
    fresh.keep();
    return write_error(flush_directory(target.directory));
}

// Puts the old contents back from the backup; 0 or an errno.
int restore(int file, int backup, off_t size) {
    if (int err = copy_file_contents(backup, file, size)) return err;
    if (::ftruncate(file, size) != 0 || ::fsync(file) != 0) return errno;
    return 0;
}

// Overwrites the file itself, keeping its identity: only after a flushed backup exists and the
// space is reserved. A failed write is undone from the backup; the backup is removed unless it
// is then the only copy of the old contents.
APIRET replace_in_place(const Target& target, Bytes data) {
    UniqueFd file(::open(target.path.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!file) return write_error(errno);
    struct stat now;
    if (::fstat(file.get(), &now) != 0) return write_error(errno);
    if (!same_file(now, target.status)) return ERROR_SHARING_VIOLATION;  // the name was replaced meanwhile

    SideFile backup;
    if (int err = backup.create(target.directory, last_component(target.path))) return write_error(err);
    int err = copy_file_contents(file.get(), backup.fd(), now.st_size);
    if (!err && ::fsync(backup.fd()) != 0) err = errno;
    if (!err) err = flush_directory(target.directory);
    if (err) return write_error(err);

    const off_t size = static_cast<off_t>(data.size());
    if (size > 0 && (err = ::posix_fallocate(file.get(), 0, size)) != 0) {
        // Reserving never changes the bytes there were, only perhaps the length.
        if (::ftruncate(file.get(), now.st_size) != 0) backup.keep();
        return write_error(err);
    }
    err = write_fully(file.get(), data, 0).error;
    if (!err && ::ftruncate(file.get(), size) != 0) err = errno;
    if (!err && ::fsync(file.get()) != 0) err = errno;
    if (err) {
        if (restore(file.get(), backup.fd(), now.st_size) != 0) backup.keep();
        return write_error(err);
    }
    backup.discard();
    if (int closed = file.close()) return write_error(closed);
    return write_error(flush_directory(target.directory));
}

// What both writers do first: check the arguments, keep SIGXFSZ from ending the program, and
// find the host path of the file.
APIRET start_write(PCSZ name, const void* buffer, ULONG size, std::string& path) {
    if (!name || (!buffer && size)) return ERROR_INVALID_PARAMETER;
    ignore_file_size_signal();
    return host_path_from_name(name, path);
}

}  // namespace
}  // namespace pm

APIRET DosReplaceFileContents(PCSZ pszFileName, const void* pBuffer, ULONG cbBuffer) {
    using namespace pm;
    std::string path;
    if (APIRET rc = start_write(pszFileName, pBuffer, cbBuffer, path)) return rc;
    Target target;
    if (int err = follow_links(std::move(path), target.path)) return write_error(err);
    target.directory = parent_directory(target.path);
    const Bytes data(static_cast<const std::byte*>(pBuffer), cbBuffer);

    // The file may appear between looking and creating; then it is replaced instead.
    for (int attempt = 0; attempt < 2; ++attempt) {
        struct stat seen;
        if (::stat(target.path.c_str(), &seen) != 0) {
            if (errno != ENOENT) return write_error(errno);
            APIRET rc = write_new_file(target.path, data);
            if (rc == ERROR_FILE_EXISTS) continue;
            return rc;
        }
        // Only regular files are replaced, and never one that has no write bit (for root too).
        if (!S_ISREG(seen.st_mode) || (seen.st_mode & kWriteBits) == 0) return ERROR_ACCESS_DENIED;
        // Opening for writing, without truncating, proves the file may be written before
        // anything takes its place.
        UniqueFd old(::open(target.path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
        if (!old) return write_error(errno);
        if (::fstat(old.get(), &target.status) != 0) return write_error(errno);
        if (!same_file(seen, target.status) || (target.status.st_mode & kWriteBits) == 0)
            return ERROR_SHARING_VIOLATION;

        bool in_place = target.status.st_nlink > 1;
        if (!in_place) {
            APIRET rc = replace_by_rename(target, data, in_place);
            if (!in_place) return rc;
        }
        return replace_in_place(target, data);
    }
    return ERROR_SHARING_VIOLATION;
}

APIRET DosWriteNewFile(PCSZ pszFileName, const void* pBuffer, ULONG cbBuffer) {
    using namespace pm;
    std::string path;
    if (APIRET rc = start_write(pszFileName, pBuffer, cbBuffer, path)) return rc;
    return write_new_file(path, Bytes(static_cast<const std::byte*>(pBuffer), cbBuffer));
}
