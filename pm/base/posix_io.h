// Small POSIX building blocks of the file services: an owned descriptor, whole writes, flushes.
#pragma once

#include <sys/types.h>

#include <span>
#include <string>
#include <string_view>

namespace pm {

// A file descriptor that is closed when it goes out of scope.
class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    UniqueFd(UniqueFd&& other) noexcept : fd_(other.release()) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept;
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    ~UniqueFd();

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    int release();
    // Closes now and reports the close's errno (0 when it succeeded).
    int close();

private:
    int fd_ = -1;
};

// What a transfer moved, and the errno that stopped it (0 when it was complete).
struct IoResult {
    std::size_t count = 0;
    int error = 0;
};

// Writes all bytes from the given file offset (or the current one for -1), retrying short
// writes; stops at the first refusal.
IoResult write_fully(int fd, std::span<const std::byte> bytes, off_t offset = -1);

// Reads up to bytes.size() bytes from the current offset, stopping early only at the end of
// the file or at an error.
IoResult read_fully(int fd, std::span<std::byte> bytes);

// Copies the whole file `from` (from offset 0, `size` bytes) to `to` from offset 0; 0 or an errno.
int copy_file_contents(int from, int to, off_t size);

// Opens a directory for the *at calls and for flushes; not open when that failed, errno says why.
UniqueFd open_directory(const std::string& path);

// Flushes a directory so that a file created, renamed or removed in it stays so; 0 or an errno.
int flush_directory(int directory);

// The directory part of a host path ("." for a bare name, "/" for the root) and its last part.
std::string parent_directory(std::string_view path);
std::string_view last_component(std::string_view path);

// A file-size limit makes writes fail with EFBIG instead of ending the process.
void ignore_file_size_signal();

}  // namespace pm
