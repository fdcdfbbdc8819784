// New files of unique names made beside others or in private directories, removed again unless
// they are kept.
#include "pm/base/unique_files.h"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace pm {
namespace {

constexpr int kMaxTries = 100;
constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

std::string random_letters() {
    static unsigned counter = 0;
    std::array<unsigned char, 6> bytes{};
    if (::getrandom(bytes.data(), bytes.size(), GRND_NONBLOCK) != static_cast<ssize_t>(bytes.size())) {
        // Names need not be secret: O_EXCL keeps every file a new one.
        unsigned value = static_cast<unsigned>(::getpid()) * 7919u + ++counter;
        for (unsigned char& b : bytes) {
            b = static_cast<unsigned char>(value);
            value = value >> 5 | value << 27;
        }
    }
    std::string letters;
    for (unsigned char b : bytes) letters += kLetters[b % kLetters.size()];
    return letters;
}

}  // namespace

int UniqueFile::create(int dir, std::string_view prefix, std::string_view suffix, mode_t mode) {
    discard();
    for (int attempt = 0; attempt < kMaxTries; ++attempt) {
        std::string name = std::string(prefix) + random_letters() + std::string(suffix);
        const int fd =
            ::openat(dir, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, mode);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return errno;
        fd_ = UniqueFd(fd);
        dir_ = dir;
        name_ = std::move(name);
        return 0;
    }
    return EEXIST;
}

void UniqueFile::discard() {
    if (!name_.empty()) ::unlinkat(dir_, name_.c_str(), 0);
    name_.clear();
    fd_.close();
}

}  // namespace pm
