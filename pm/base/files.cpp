// File handles of the base services over POSIX descriptors: open with the open flags and
// modes, position, read, write, close. Handles are never inherited; no sharing lock is taken.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <limits>
#include <unordered_set>

#include "pm/base/dos_path.h"
#include "pm/base/error_codes.h"
#include "pm/base/posix_io.h"

namespace pm {
namespace {

constexpr ULONG kExistsActionMask = 0x000F;
constexpr ULONG kNewActionMask = 0x00F0;
constexpr ULONG kAccessMask = 0x0007;
constexpr ULONG kShareMask = 0x0070;
// Locality and caching hints (0x0100 to 0x1000) are accepted and have no effect.
constexpr ULONG kKnownModeBits = kAccessMask | kShareMask | OPEN_FLAGS_NOINHERIT | 0x0300 | 0x1000 |
                                 OPEN_FLAGS_FAIL_ON_ERROR | OPEN_FLAGS_WRITE_THROUGH;
constexpr ULONG kKnownAttributes = FILE_READONLY | FILE_HIDDEN | FILE_SYSTEM | FILE_ARCHIVED;

// The descriptors handed out as file handles, so that a stray handle is refused.
std::unordered_set<int>& open_handles() {
    static std::unordered_set<int> handles;
    return handles;
}

bool valid_handle(HFILE handle) {
    return handle <= INT32_MAX && open_handles().contains(static_cast<int>(handle));
}

int descriptor(HFILE handle) {
    return static_cast<int>(handle);
}

// The code for a name that does not exist: the file, or a directory on the way to it.
APIRET missing_name_error(const std::string& path) {
    struct stat st;
    return ::stat(parent_directory(path).c_str(), &st) == 0 ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND;
}

// Descriptor flags for an open mode; only called with a validated mode.
int descriptor_flags(ULONG mode) {
    static constexpr int kAccess[] = {O_RDONLY, O_WRONLY, O_RDWR};
    // O_NONBLOCK keeps a named pipe from blocking the open; such names are refused afterwards.
    int flags = kAccess[mode & kAccessMask] | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    if (mode & OPEN_FLAGS_WRITE_THROUGH) flags |= O_DSYNC;
    return flags;
}

bool valid_open_request(ULONG flags, ULONG mode, ULONG attribute) {
    ULONG exists = flags & kExistsActionMask;
    ULONG created = flags & kNewActionMask;
    ULONG share = mode & kShareMask;
    return (flags & ~(kExistsActionMask | kNewActionMask)) == 0 && exists <= OPEN_ACTION_REPLACE_IF_EXISTS &&
           (created == OPEN_ACTION_FAIL_IF_NEW || created == OPEN_ACTION_CREATE_IF_NEW) &&
           (exists != OPEN_ACTION_FAIL_IF_EXISTS || created != OPEN_ACTION_FAIL_IF_NEW) &&
           (mode & ~kKnownModeBits) == 0 && (mode & kAccessMask) <= OPEN_ACCESS_READWRITE &&
           share >= OPEN_SHARE_DENYREADWRITE && share <= OPEN_SHARE_DENYNONE &&
           (attribute & ~kKnownAttributes) == 0;
}

// Checks an opened descriptor: only regular files are files. Sets a new file's initial size.
APIRET finish_open(UniqueFd& fd, ULONG action, ULONG cbFile) {
    struct stat st;
    if (::fstat(fd.get(), &st) != 0) return error_from_errno(errno);
    if (!S_ISREG(st.st_mode)) return ERROR_ACCESS_DENIED;
    if (action != FILE_EXISTED && cbFile > 0 && ::ftruncate(fd.get(), cbFile) != 0)
        return error_from_errno(errno);
    return NO_ERROR;
}

}  // namespace
}  // namespace pm

APIRET DosOpen(PCSZ pszFileName, PHFILE pHf, PULONG pulAction, ULONG cbFile, ULONG ulAttribute,
               ULONG fsOpenFlags, ULONG fsOpenMode, PEAOP2 peaop2) {
    using namespace pm;
    // Extended attributes are not kept by this system.
    if (!pszFileName || !pHf || !pulAction || peaop2 ||
        !valid_open_request(fsOpenFlags, fsOpenMode, ulAttribute))
        return ERROR_INVALID_PARAMETER;
    std::string path;
    if (APIRET rc = host_path_from_name(pszFileName, path)) return rc;
    if ((fsOpenMode & kAccessMask) != OPEN_ACCESS_READONLY) ignore_file_size_signal();

    const ULONG exists = fsOpenFlags & kExistsActionMask;
    const bool create = (fsOpenFlags & kNewActionMask) == OPEN_ACTION_CREATE_IF_NEW;
    const int flags = descriptor_flags(fsOpenMode);
    const mode_t new_mode = (ulAttribute & FILE_READONLY) ? 0444 : 0666;  // less the umask
    // Opening and creating race with other processes; a name that appears or vanishes in
    // between is tried again.
    for (int attempt = 0; attempt < 8; ++attempt) {
        ULONG action = 0;
        UniqueFd fd;
        if (exists != OPEN_ACTION_FAIL_IF_EXISTS) {
            fd = UniqueFd(
                ::open(path.c_str(), flags | (exists == OPEN_ACTION_REPLACE_IF_EXISTS ? O_TRUNC : 0)));
            action = exists == OPEN_ACTION_REPLACE_IF_EXISTS ? FILE_TRUNCATED : FILE_EXISTED;
            if (!fd && errno != ENOENT) return error_from_errno(errno);
            if (!fd && !create) return missing_name_error(path);
        }
        if (!fd) {
            fd = UniqueFd(::open(path.c_str(), flags | O_CREAT | O_EXCL, new_mode));
            action = FILE_CREATED;
            if (!fd && errno == EEXIST) {
                if (exists == OPEN_ACTION_FAIL_IF_EXISTS) return ERROR_OPEN_FAILED;
                continue;
            }
            if (!fd) return errno == ENOENT ? ERROR_PATH_NOT_FOUND : error_from_errno(errno);
        }
        if (APIRET rc = finish_open(fd, action, cbFile)) {
            if (action == FILE_CREATED) ::unlink(path.c_str());
            return rc;
        }
        *pulAction = action;
        *pHf = static_cast<HFILE>(fd.get());
        open_handles().insert(fd.release());
        return NO_ERROR;
    }
    return ERROR_OPEN_FAILED;
}

APIRET DosSetFilePtr(HFILE hFile, LONG ib, ULONG method, PULONG ibActual) {
    using namespace pm;
    if (!valid_handle(hFile)) return ERROR_INVALID_HANDLE;
    int fd = descriptor(hFile);
    off_t base = 0;
    if (method == FILE_CURRENT) {
        base = ::lseek(fd, 0, SEEK_CUR);
    } else if (method == FILE_END) {
        struct stat st;
        base = ::fstat(fd, &st) == 0 ? st.st_size : -1;
    } else if (method != FILE_BEGIN) {
        return ERROR_INVALID_PARAMETER;
    }
    if (base < 0) return error_from_errno(errno, ERROR_READ_FAULT);
    off_t target = base + ib;
    if (target < 0) return ERROR_NEGATIVE_SEEK;
    // A position past 4 GiB does not fit the reported position; the file pointer stays.
    if (target > std::numeric_limits<ULONG>::max()) return ERROR_BUFFER_OVERFLOW;
    if (::lseek(fd, target, SEEK_SET) < 0) return error_from_errno(errno, ERROR_READ_FAULT);
    if (ibActual) *ibActual = static_cast<ULONG>(target);
    return NO_ERROR;
}

APIRET DosRead(HFILE hFile, PVOID pBuffer, ULONG cbRead, PULONG pcbActual) {
    using namespace pm;
    if (!valid_handle(hFile)) return ERROR_INVALID_HANDLE;
    if (!pcbActual || (!pBuffer && cbRead)) return ERROR_INVALID_PARAMETER;
    IoResult read = read_fully(descriptor(hFile), std::span(static_cast<std::byte*>(pBuffer), cbRead));
    *pcbActual = static_cast<ULONG>(read.count);
    return read.error == EBADF ? ERROR_ACCESS_DENIED : error_from_errno(read.error, ERROR_READ_FAULT);
}

APIRET DosWrite(HFILE hFile, const void* pBuffer, ULONG cbWrite, PULONG pcbActual) {
    using namespace pm;
    if (!valid_handle(hFile)) return ERROR_INVALID_HANDLE;
    if (!pcbActual || (!pBuffer && cbWrite)) return ERROR_INVALID_PARAMETER;
    IoResult written =
        write_fully(descriptor(hFile), std::span(static_cast<const std::byte*>(pBuffer), cbWrite));
    *pcbActual = static_cast<ULONG>(written.count);
    // A full disk or a size limit after some bytes shows as a short count, as the caller expects.
    bool full = written.error == ENOSPC || written.error == EDQUOT || written.error == EFBIG;
    if (full && written.count > 0) return NO_ERROR;
    return written.error == EBADF ? ERROR_ACCESS_DENIED : error_from_errno(written.error, ERROR_WRITE_FAULT);
}

APIRET DosClose(HFILE hFile) {
    using namespace pm;
    if (!valid_handle(hFile)) return ERROR_INVALID_HANDLE;
    open_handles().erase(descriptor(hFile));
    UniqueFd fd(descriptor(hFile));
    return error_from_errno(fd.close(), ERROR_WRITE_FAULT);
}
