// Writing files that must not exist yet: a saved document under a new name, a recovery file.
#include "pm/base/new_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "pm/base/dos_path.h"
#include "pm/base/error_codes.h"
#include "pm/base/file_stamps.h"
#include "pm/base/link_resolution.h"
#include "pm/base/posix_io.h"
#include "pm/base/private_directories.h"

namespace pm {
namespace {

constexpr mode_t kPrivateMode = S_IRUSR | S_IWUSR;
constexpr mode_t kShareWriteBits = S_IWGRP | S_IWOTH;

// The model's permission bits less the group's and others' write bits, and never more than the
// file under the model's path has now, for that file's group; the user may always read and
// write the copy. Without a model the file is the user's alone.
NewFileRights rights_after(PCFILESTAMP model) {
    if (!model || model->ulKind != STAMP_FILE) return {kPrivateMode, true, std::nullopt};
    NewFileRights rights{static_cast<mode_t>(model->ulMode) & 0666 & ~kShareWriteBits, true, std::nullopt};
    struct stat now;
    if (::stat(model->szResolved, &now) == 0) {
        rights.mode &= now.st_mode;
        rights.group = now.st_gid;
    }
    rights.mode |= kPrivateMode;
    return rights;
}

// Gives the new file its group, or takes its group bits away where it cannot; 0 or an errno.
int take_group(int fd, const NewFileRights& rights) {
    if (!rights.group_bound) return 0;
    struct stat st;
    if (::fstat(fd, &st) != 0) return errno;
    if (rights.group &&
        (st.st_gid == *rights.group || ::fchown(fd, static_cast<uid_t>(-1), *rights.group) == 0))
        return 0;
    if ((st.st_mode & S_IRWXG) == 0) return 0;
    return ::fchmod(fd, st.st_mode & 07777 & ~S_IRWXG) == 0 ? 0 : errno;
}

// Opens the directory of a new file's place and finds the file's name in it.
APIRET open_place(ULONG place, PCSZ name, UniqueFd& dir, std::string& dir_path, std::string& file_name) {
    std::string path;
    if (APIRET rc = host_path_from_name(name, path)) return rc;
    if (place == NEWFILE_AS_NAMED) {
        path = absolute_path(std::move(path));
        dir_path = parent_directory(path);
        file_name = last_component(path);
        dir = open_directory(dir_path);
        if (!dir) return errno == ENOENT ? ERROR_PATH_NOT_FOUND : write_error(errno);
        return NO_ERROR;
    }
    if (path.find('/') != std::string::npos || path == "." || path == "..") return ERROR_INVALID_NAME;
    file_name = path;
    if (place == NEWFILE_STATE) return write_error(open_state_directory(dir, dir_path));
    if (place == NEWFILE_TEMP) return write_error(open_temporary_directory(dir, dir_path));
    return ERROR_INVALID_PARAMETER;
}

}  // namespace

APIRET create_new_file(int dir, const std::string& name, const NewFileRights& rights,
                       std::span<const std::byte> data, const std::string& path, PFILESTAMP written) {
    UniqueFd fd(::openat(dir, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY,
                         rights.mode));
    if (!fd) return errno == ENOENT ? ERROR_PATH_NOT_FOUND : write_error(errno);
    struct stat st;
    int err = take_group(fd.get(), rights);
    if (!err) err = write_fully(fd.get(), data).error;
    if (!err && ::fsync(fd.get()) != 0) err = errno;
    if (!err && ::fstat(fd.get(), &st) != 0) err = errno;
    if (!err) err = fd.close();
    if (err) {
        fd.close();
        ::unlinkat(dir, name.c_str(), 0);
        return write_error(err);
    }
    if (written) stamp_file(*written, st, path);
    return write_error(flush_directory(dir));
}

}  // namespace pm

APIRET DosWriteNewFile(PCSZ pszFileName, const void* pBuffer, ULONG cbBuffer, ULONG ulPlace,
                       PCFILESTAMP pModel, PFILESTAMP pWritten) {
    using namespace pm;
    if (!pszFileName || (!pBuffer && cbBuffer)) return ERROR_INVALID_PARAMETER;
    ignore_file_size_signal();
    UniqueFd dir;
    std::string dir_path;
    std::string file_name;
    if (APIRET rc = open_place(ulPlace, pszFileName, dir, dir_path, file_name)) return rc;
    const std::string path = dir_path == "/" ? "/" + file_name : dir_path + "/" + file_name;
    return create_new_file(dir.get(), file_name, rights_after(pModel),
                           std::span(static_cast<const std::byte*>(pBuffer), cbBuffer), path, pWritten);
}
