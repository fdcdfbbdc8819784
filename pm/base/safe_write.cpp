// Saving without ever losing the old file: the new bytes go to a new file beside it that is
// renamed over it, or, where a rename cannot keep the file (hard links, a mounted file, a
// directory the user cannot write), into the file itself after a flushed backup copy. A stamp
// of what was read keeps a changed or replaced file from being overwritten unasked.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <span>

#include "pm/base/dos_path.h"
#include "pm/base/error_codes.h"
#include "pm/base/file_stamps.h"
#include "pm/base/in_place_write.h"
#include "pm/base/link_resolution.h"
#include "pm/base/new_files.h"
#include "pm/base/posix_io.h"
#include "pm/base/unique_files.h"

namespace pm {
namespace {

constexpr int kMaxAttempts = 3;
constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;
constexpr mode_t kNewFileMode = 0666;  // less the umask

using Bytes = std::span<const std::byte>;

// Whether a directory is still there, under whatever links lead to it.
bool directory_exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool is_link(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// Replaces the file by a new one with its owner and mode. Sets in_place instead when the new
// file could not take the old one's owner or place (a mounted file, another file system, a
// directory the user cannot write).
APIRET replace_by_rename(const ReplaceTarget& target, Bytes data, PFILESTAMP stamp, bool& in_place) {
    const int dir = target.directory.get();
    UniqueFile fresh;
    const std::string prefix = "." + target.name.substr(0, kMaxNameBase) + ".";
    if (int err = fresh.create(dir, prefix, "", 0600)) {
        in_place = err == EACCES || err == EPERM;
        return in_place ? NO_ERROR : write_error(err);
    }
    struct stat own;
    if (::fstat(fresh.fd(), &own) != 0) return write_error(errno);
    if ((own.st_uid != target.status.st_uid || own.st_gid != target.status.st_gid) &&
        ::fchown(fresh.fd(), target.status.st_uid, target.status.st_gid) != 0) {
        in_place = true;
        return NO_ERROR;
    }
    if (int err = write_fully(fresh.fd(), data).error) return write_error(err);
    // The mode after the bytes: a write by a user without privilege clears the set-group-ID bit.
    if (::fchmod(fresh.fd(), target.status.st_mode & 07777) != 0) return write_error(errno);
    if (::fsync(fresh.fd()) != 0 || ::fstat(fresh.fd(), &own) != 0) return write_error(errno);
    if (int err = fresh.descriptor().close()) return write_error(err);
    // The name must still hold the file that was checked, up to the moment it is replaced.
    struct stat now;
    if (::fstatat(dir, target.name.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0 || !same_file(now, target.status))
        return ERROR_SHARING_VIOLATION;
    if (::renameat(dir, fresh.name().c_str(), dir, target.name.c_str()) != 0) {
        if (errno != EBUSY && errno != EXDEV) return write_error(errno);
        in_place = true;
        return NO_ERROR;
    }
    fresh.keep();
    // A rename may change the file's status time: the stamp is of the file under its name.
    struct stat placed;
    if (::fstatat(dir, target.name.c_str(), &placed, AT_SYMLINK_NOFOLLOW) == 0 && same_file(placed, own))
        own = placed;
    if (stamp) stamp_file(*stamp, own, target.path);
    return write_error(flush_directory(dir));
}

// One try at writing the file a host path stands for; ERROR_FILE_EXISTS (a file appeared) and
// ERROR_SHARING_VIOLATION with retry set (a link appeared) are worth another try.
APIRET write_once(const std::string& path, Bytes data, PFILESTAMP stamp, bool& retry) {
    const bool checked = stamp && stamp->ulKind != STAMP_NONE;
    ReplaceTarget target;
    if (int err = resolve_links(path, target.path)) {
        if (checked && err == EACCES && is_link(path)) return ERROR_FILE_REPLACED;
        return write_error(err);
    }
    if (checked && target.path != stamp->szResolved)
        return directory_exists(parent_directory(stamp->szResolved)) ? ERROR_FILE_REPLACED
                                                                     : ERROR_PATH_NOT_FOUND;
    target.name = last_component(target.path);
    target.directory = open_directory(parent_directory(target.path));
    if (!target.directory) return errno == ENOENT ? ERROR_PATH_NOT_FOUND : write_error(errno);
    const int dir = target.directory.get();

    struct stat seen;
    if (::fstatat(dir, target.name.c_str(), &seen, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT) return write_error(errno);
        // Nothing there (any more): a new file is made; nothing can be lost by that.
        return create_new_file(dir, target.name, {kNewFileMode, false, std::nullopt}, data, target.path,
                               stamp);
    }
    retry = S_ISLNK(seen.st_mode);  // a link appeared after the links were followed
    if (retry) return ERROR_SHARING_VIOLATION;
    // Only regular files are replaced, and never one that has no write bit (for root too).
    if (!S_ISREG(seen.st_mode) || (seen.st_mode & kWriteBits) == 0) return ERROR_ACCESS_DENIED;
    // Opening for writing, without truncating, proves the file may be written before anything
    // takes its place.
    UniqueFd old(
        ::openat(dir, target.name.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!old) {
        retry = errno == ELOOP;
        return write_error(errno);
    }
    if (::fstat(old.get(), &target.status) != 0) return write_error(errno);
    if (!same_file(seen, target.status) || (target.status.st_mode & kWriteBits) == 0)
        return ERROR_SHARING_VIOLATION;
    if (checked && !matches_stamp(*stamp, target.status)) {
        stamp_file(*stamp, target.status, target.path);
        return ERROR_FILE_CHANGED;
    }

    bool in_place = target.status.st_nlink > 1;
    if (!in_place) {
        APIRET rc = replace_by_rename(target, data, stamp, in_place);
        if (!in_place) return rc;
    }
    return replace_in_place(target, data, stamp);
}

// Writes the file a host path stands for; the name may change between looking and writing, and
// is then looked at again.
APIRET write_file(const std::string& path, Bytes data, PFILESTAMP stamp) {
    ignore_file_size_signal();
    APIRET rc = ERROR_SHARING_VIOLATION;
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        bool retry = false;
        rc = write_once(path, data, stamp, retry);
        if (rc != ERROR_FILE_EXISTS && !retry) return rc;
    }
    return rc;
}

}  // namespace
}  // namespace pm

APIRET DosReplaceFileContents(PCSZ pszFileName, const void* pBuffer, ULONG cbBuffer, PFILESTAMP pStamp) {
    using namespace pm;
    if (!pszFileName || (!pBuffer && cbBuffer)) return ERROR_INVALID_PARAMETER;
    std::string path;
    if (APIRET rc = host_path_from_name(pszFileName, path)) return rc;
    return write_file(path, Bytes(static_cast<const std::byte*>(pBuffer), cbBuffer), pStamp);
}

APIRET DosReplaceStampedFile(PFILESTAMP pStamp, const void* pBuffer, ULONG cbBuffer) {
    using namespace pm;
    if (!pStamp || pStamp->ulKind != STAMP_FILE || (!pBuffer && cbBuffer)) return ERROR_INVALID_PARAMETER;
    // A file that is gone is not made again here: its place decides what a new one may be.
    struct stat st;
    if (::lstat(pStamp->szResolved, &st) != 0) return error_from_errno(errno);
    if (!matches_stamp(*pStamp, st)) return ERROR_FILE_CHANGED;
    return write_file(pStamp->szResolved, Bytes(static_cast<const std::byte*>(pBuffer), cbBuffer), pStamp);
}
