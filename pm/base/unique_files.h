// New files of unique names made beside others or in private directories, removed again unless
// they are kept.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

#include "pm/base/posix_io.h"

namespace pm {

// Bytes of a file's name kept in the names of the files made for it (a new copy, a backup).
inline constexpr std::size_t kMaxNameBase = 200;

class UniqueFile {
public:
    UniqueFile() = default;
    UniqueFile(const UniqueFile&) = delete;
    UniqueFile& operator=(const UniqueFile&) = delete;
    ~UniqueFile() { discard(); }

    // Creates PREFIX, six random letters or digits and SUFFIX in the open directory, never over
    // another file, readable and writable, with the mode given less the umask; 0 or an errno.
    // The directory must stay open while the file lives.
    int create(int dir, std::string_view prefix, std::string_view suffix, mode_t mode);
    int fd() const { return fd_.get(); }
    UniqueFd& descriptor() { return fd_; }
    const std::string& name() const { return name_; }
    void keep() { name_.clear(); }
    void discard();

private:
    int dir_ = -1;
    std::string name_;
    UniqueFd fd_;
};

}  // namespace pm
