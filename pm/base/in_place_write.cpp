// Overwriting a file itself, keeping its identity, after a flushed backup copy: for hard links,
// mounted files and files in directories the user cannot write.
#include "pm/base/in_place_write.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "pm/base/error_codes.h"
#include "pm/base/file_stamps.h"
#include "pm/base/private_directories.h"
#include "pm/base/unique_files.h"

namespace pm {
namespace {

constexpr mode_t kBackupMode = 0600;

// A flushed copy of the old contents and the directory it lies in.
struct Backup {
    UniqueFd private_directory;  // open while the copy in it lives
    UniqueFile copy;
};

// Creates the copy in the open directory and flushes it there; 0 or an errno.
int copy_into(Backup& backup, int dir, const std::string& prefix, std::string_view suffix, int file,
              off_t size) {
    int err = backup.copy.create(dir, prefix, suffix, kBackupMode);
    if (!err) err = copy_file_contents(file, backup.copy.fd(), size);
    if (!err && ::fsync(backup.copy.fd()) != 0) err = errno;
    if (!err) err = flush_directory(dir);
    if (err) backup.copy.discard();
    return err;
}

// Makes the backup beside the file, or, in a directory the user cannot write, in a private
// directory; 0 or an errno.
int make_backup(const ReplaceTarget& target, int file, off_t size, Backup& backup) {
    const std::string base(std::string_view(target.name).substr(0, kMaxNameBase));
    int err = copy_into(backup, target.directory.get(), "." + base + ".", "", file, size);
    if (err != EACCES && err != EPERM) return err;
    for (auto open_private : {open_state_directory, open_temporary_directory}) {
        std::string path;
        err = open_private(backup.private_directory, path);
        if (!err) err = copy_into(backup, backup.private_directory.get(), base + ".", ".backup", file, size);
        if (!err) return 0;
    }
    return err;
}

// Puts the old contents back from the backup; 0 or an errno.
int restore(int file, int backup, off_t size) {
    if (int err = copy_file_contents(backup, file, size)) return err;
    if (::ftruncate(file, size) != 0 || ::fsync(file) != 0) return errno;
    return 0;
}

}  // namespace

APIRET replace_in_place(const ReplaceTarget& target, std::span<const std::byte> data, PFILESTAMP stamp) {
    UniqueFd file(::openat(target.directory.get(), target.name.c_str(),
                           O_RDWR | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!file) return write_error(errno);
    struct stat now;
    if (::fstat(file.get(), &now) != 0) return write_error(errno);
    if (!same_file(now, target.status)) return ERROR_SHARING_VIOLATION;  // the name was replaced meanwhile

    Backup backup;
    if (int err = make_backup(target, file.get(), now.st_size, backup)) return write_error(err);

    const off_t size = static_cast<off_t>(data.size());
    int err = 0;
    if (size > 0 && (err = ::posix_fallocate(file.get(), 0, size)) != 0) {
        // Reserving never changes the bytes there were, only perhaps the length.
        if (::ftruncate(file.get(), now.st_size) != 0) backup.copy.keep();
        return write_error(err);
    }
    err = write_fully(file.get(), data, 0).error;
    if (!err && ::ftruncate(file.get(), size) != 0) err = errno;
    if (!err && ::fsync(file.get()) != 0) err = errno;
    if (err) {
        if (restore(file.get(), backup.copy.fd(), now.st_size) != 0) backup.copy.keep();
        return write_error(err);
    }
    if (stamp && ::fstat(file.get(), &now) == 0) stamp_file(*stamp, now, target.path);
    backup.copy.discard();
    if (int closed = file.close()) return write_error(closed);
    return NO_ERROR;
}

}  // namespace pm
