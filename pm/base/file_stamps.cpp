// File stamps: the identity and state of the file a name led to, compared before a later write.
#include "pm/base/file_stamps.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "pm/base/dos_path.h"
#include "pm/base/error_codes.h"
#include "pm/base/link_resolution.h"

namespace pm {
namespace {

// Records which file a name leads to once its links are resolved, with its mode, size and times,
// so that a later call can tell whether that path still holds the same file unchanged. The queries
// zero the caller's stamp, turn the name into a host path, resolve it and fill the stamp from
// lstat. Deletion works from the stamp alone: it compares a fresh lstat of the stored path before
// unlinking. Nothing is remembered between calls except in the caller's FILESTAMP.
void set_path(FILESTAMP& stamp, std::string_view resolved) {
    // A path too long to keep is one no host call takes either.
    const std::size_t size = std::min(resolved.size(), sizeof stamp.szResolved - 1);
    std::memcpy(stamp.szResolved, resolved.data(), size);
    stamp.szResolved[size] = '\0';
}

}  // namespace

// Inode numbers are unique only within one device, so both must agree; two hard links to one file
// count as the same.
bool same_file(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

void stamp_file(FILESTAMP& stamp, const struct stat& st, std::string_view resolved) {
    stamp.ulKind = STAMP_FILE;
    // Drops the file type bits: a regular file's 0100644 is kept as 0644.
    stamp.ulMode = st.st_mode & 07777;
    stamp.ullDevice = st.st_dev;
    stamp.ullInode = st.st_ino;
    stamp.llSize = st.st_size;
    stamp.llModified = st.st_mtim.tv_sec;
    stamp.lModifiedNs = static_cast<LONG>(st.st_mtim.tv_nsec);
    stamp.llChanged = st.st_ctim.tv_sec;
    stamp.lChangedNs = static_cast<LONG>(st.st_ctim.tv_nsec);
    set_path(stamp, resolved);
}

// The mode is not compared, but a chmod still shows, because it moves the change time.
bool matches_stamp(const FILESTAMP& stamp, const struct stat& st) {
    return stamp.ulKind == STAMP_FILE && stamp.ullDevice == st.st_dev && stamp.ullInode == st.st_ino &&
           stamp.llSize == st.st_size && stamp.llModified == st.st_mtim.tv_sec &&
           stamp.lModifiedNs == st.st_mtim.tv_nsec && stamp.llChanged == st.st_ctim.tv_sec &&
           stamp.lChangedNs == st.st_ctim.tv_nsec;
}

}  // namespace pm

APIRET DosQueryFileStamp(PCSZ pszFileName, PFILESTAMP pStamp) {
    using namespace pm;
    if (!pszFileName || !pStamp) return ERROR_INVALID_PARAMETER;
    *pStamp = FILESTAMP{};
    std::string path;
    if (APIRET rc = host_path_from_name(pszFileName, path)) return rc;
    std::string target;
    if (int err = resolve_links(std::move(path), target)) return error_from_errno(err, ERROR_READ_FAULT);
    struct stat st;
    if (::lstat(target.c_str(), &st) == 0) {
        stamp_file(*pStamp, st, target);
    } else if (errno == ENOENT) {
        pStamp->ulKind = STAMP_ABSENT;  // the rest stays zero
        set_path(*pStamp, target);
    } else {
        return error_from_errno(errno, ERROR_READ_FAULT);
    }
    return NO_ERROR;
}

APIRET DosQueryOwnFileStamp(PCSZ pszFileName, PFILESTAMP pStamp) {
    using namespace pm;
    if (!pszFileName || !pStamp) return ERROR_INVALID_PARAMETER;
    *pStamp = FILESTAMP{};
    // Set early, since the NO_ERROR returns below also cover files that exist but do not qualify.
    pStamp->ulKind = STAMP_ABSENT;
    std::string path;
    if (APIRET rc = host_path_from_name(pszFileName, path)) return rc;
    struct stat st;
    // lstat looks at the name itself, so a symbolic link ends here as absent, even one leading to
    // the user's own file.
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) return NO_ERROR;
    std::string target;
    if (int err = resolve_links(std::move(path), target)) return error_from_errno(err, ERROR_READ_FAULT);
    struct stat resolved;
    // Resolving walks the path again; unless it arrives at the file just checked, the stamp stays
    // absent.
    if (::lstat(target.c_str(), &resolved) == 0 && same_file(st, resolved))
        stamp_file(*pStamp, resolved, target);
    return NO_ERROR;
}

APIRET DosDeleteStampedFile(PCFILESTAMP pStamp) {
    using namespace pm;
    if (!pStamp || pStamp->ulKind != STAMP_FILE) return ERROR_INVALID_PARAMETER;
    struct stat st;
    if (::lstat(pStamp->szResolved, &st) != 0) return error_from_errno(errno);
    if (!matches_stamp(*pStamp, st)) return ERROR_FILE_CHANGED;
    if (::unlink(pStamp->szResolved) != 0) return error_from_errno(errno);
    return NO_ERROR;
}
