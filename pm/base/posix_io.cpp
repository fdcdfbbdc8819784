// Small POSIX building blocks of the file services: an owned descriptor, whole writes, flushes.
#include "pm/base/posix_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <vector>

namespace pm {

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
    if (this != &other) {
        // The descriptor held so far is closed first, or it would leak. Taking the new one through
        // release() leaves the source empty, so its destructor does not close the same number
        // again.
        close();
        fd_ = other.release();
    }
    return *this;
}

UniqueFd::~UniqueFd() {
    close();
}

int UniqueFd::release() {
    int fd = fd_;
    // From here the caller must close the descriptor; -1 turns a later close() or the destructor
    // into a no-op.
    fd_ = -1;
    return fd;
}

int UniqueFd::close() {
    // Closing an empty object succeeds, so error paths may call this again after an earlier close,
    // as create_new_file does.
    if (fd_ < 0) return 0;
    // Linux releases the descriptor even when close reports EINTR; it is never retried.
    int rc = ::close(release());
    return rc == 0 || errno == EINTR ? 0 : errno;
}

IoResult write_fully(int fd, std::span<const std::byte> bytes, off_t offset) {
    IoResult result;
    while (result.count < bytes.size()) {
        const std::byte* from = bytes.data() + result.count;
        std::size_t left = bytes.size() - result.count;
        // A negative offset writes at the file's own position, which moves along. Otherwise pwrite
        // leaves that position alone, so the bytes already written are added to the offset each
        // time round.
        ssize_t n = offset < 0 ? ::write(fd, from, left)
                               : ::pwrite(fd, from, left, offset + static_cast<off_t>(result.count));
        if (n < 0) {
            if (errno == EINTR) continue;
            result.error = errno;
            break;
        }
        // Without this stop a write that takes 0 bytes would repeat forever.
        if (n == 0) {  // a device that takes nothing more
            result.error = ENOSPC;
            break;
        }
        result.count += static_cast<std::size_t>(n);
    }
    return result;
}

IoResult read_fully(int fd, std::span<std::byte> bytes) {
    IoResult result;
    while (result.count < bytes.size()) {
        ssize_t n = ::read(fd, bytes.data() + result.count, bytes.size() - result.count);
        if (n < 0) {
            if (errno == EINTR) continue;
            result.error = errno;
            break;
        }
        // End of file is not an error: the caller sees a count below the requested size with error
        // 0.
        if (n == 0) break;
        result.count += static_cast<std::size_t>(n);
    }
    return result;
}

int copy_file_contents(int from, int to, off_t size) {
    std::vector<std::byte> chunk(64 * 1024);
    // A size of 150000 is copied in pieces of 65536, 65536 and 18928 bytes. A short read only
    // makes a piece smaller, since done advances by what was really read and written.
    for (off_t done = 0; done < size;) {
        std::size_t want =
            static_cast<std::size_t>(std::min<off_t>(size - done, static_cast<off_t>(chunk.size())));
        ssize_t n = ::pread(from, chunk.data(), want, done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (n == 0) return EIO;  // the file became shorter than it was
        IoResult written = write_fully(to, std::span(chunk.data(), static_cast<std::size_t>(n)), done);
        if (written.error) return written.error;
        done += n;
    }
    return 0;
}

UniqueFd open_directory(const std::string& path) {
    return UniqueFd(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

int flush_directory(int directory) {
    // A file system that cannot flush directories (EINVAL) keeps nothing to flush.
    return ::fsync(directory) != 0 && errno != EINVAL ? errno : 0;
}

std::string parent_directory(std::string_view path) {
    std::size_t slash = path.find_last_of('/');
    if (slash == std::string_view::npos) return ".";
    // Skips a run of slashes before the last part: "/a//b" has its last slash at 3 and the last
    // other character at 1, giving "/a". For "/b" nothing but slashes is left, so the root is
    // returned.
    std::size_t end = path.find_last_not_of('/', slash);
    if (end == std::string_view::npos) return "/";
    return std::string(path.substr(0, end + 1));
}

std::string_view last_component(std::string_view path) {
    std::size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

void ignore_file_size_signal() {
    // The static's initializer runs once, on the first call; the signal setting then holds for the
    // whole process.
    static const bool ignored = [] {
        std::signal(SIGXFSZ, SIG_IGN);
        return true;
    }();
    (void)ignored;
}

}  // namespace pm
