// Drives and current directories: drive C: is the host's root, its current directory the
// process's working directory; no other drive exists.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "pm/base/dos_path.h"
#include "pm/base/error_codes.h"

APIRET DosQueryCurrentDisk(PULONG pdisknum, PULONG plogical) {
    if (!pdisknum || !plogical) return ERROR_INVALID_PARAMETER;
    *pdisknum = pm::kDriveC;
    *plogical = 1UL << (pm::kDriveC - 1);  // bit 0 is A:
    return NO_ERROR;
}

APIRET DosSetDefaultDisk(ULONG disknum) {
    return disknum == pm::kDriveC ? NO_ERROR : ERROR_INVALID_DRIVE;
}

APIRET DosSetCurrentDir(PCSZ pszDir) {
    if (!pszDir) return ERROR_INVALID_PARAMETER;
    std::string path;
    if (APIRET rc = pm::host_path_from_name(pszDir, path)) return rc;
    if (::chdir(path.c_str()) == 0) return NO_ERROR;
    return errno == ENOENT ? ERROR_PATH_NOT_FOUND : pm::error_from_errno(errno);
}

APIRET DosQueryCurrentDir(ULONG disknum, PBYTE pBuf, PULONG pcbBuf) {
    if (!pcbBuf) return ERROR_INVALID_PARAMETER;
    if (disknum != 0 && disknum != pm::kDriveC) return ERROR_INVALID_DRIVE;
    std::error_code failed;
    std::filesystem::path cwd = std::filesystem::current_path(failed);
    if (failed) return ERROR_PATH_NOT_FOUND;  // the working directory was removed
    // The directory without the drive and without the leading backslash: "" for the root.
    const std::string name = pm::name_from_host_path(cwd.native()).substr(3);
    ULONG needed = static_cast<ULONG>(name.size() + 1);
    if (!pBuf || *pcbBuf < needed) {
        *pcbBuf = needed;
        return ERROR_BUFFER_OVERFLOW;
    }
    std::memcpy(pBuf, name.c_str(), needed);
    return NO_ERROR;
}
