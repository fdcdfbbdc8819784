// Host error numbers (errno) turned into the return codes of the base services.
#include "pm/base/error_codes.h"

#include <cerrno>

namespace pm {

APIRET error_from_errno(int err, APIRET io_error) {
    switch (err) {
        case 0:
            return NO_ERROR;
        case ENOENT:
            return ERROR_FILE_NOT_FOUND;
        case ENOTDIR:
        case ELOOP:
            return ERROR_PATH_NOT_FOUND;
        case EMFILE:
        case ENFILE:
            return ERROR_TOO_MANY_OPEN_FILES;
        case EBADF:
            return ERROR_INVALID_HANDLE;
        case ENOMEM:
            return ERROR_NOT_ENOUGH_MEMORY;
        case ENAMETOOLONG:
            return ERROR_FILENAME_EXCED_RANGE;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return ERROR_DISK_FULL;
        case EBUSY:
        case ETXTBSY:
            return ERROR_SHARING_VIOLATION;
        case EEXIST:
            return ERROR_FILE_EXISTS;
        case EINVAL:
            return ERROR_INVALID_PARAMETER;
        case EIO:
            return io_error;
        default:
            return ERROR_ACCESS_DENIED;  // EACCES, EPERM, EISDIR, EROFS, ENXIO and the rest
    }
}

}  // namespace pm
