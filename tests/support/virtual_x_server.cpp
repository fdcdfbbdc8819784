// Starting and ending the virtual X server; it names its display through a pipe once it listens,
// and keeps its state (X resources) when its last client leaves.
#include "tests/support/virtual_x_server.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test_support {

namespace {

// Xvfb finds a free display number by trying one after the other, and two servers that try at
// the same moment can take each other's sockets or locks. Our servers therefore start one at a
// time, across all test and benchmark processes, until each has named its display. The lock
// file is opened for reading only, so that one another user left behind serves as well.
class StartTurn {
public:
    StartTurn()
        : fd_(::open("/tmp/.morvex-virtual-x-server.lock", O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC,
                     0644)) {
        if (fd_ >= 0) ::flock(fd_, LOCK_EX);
    }
    ~StartTurn() {
        if (fd_ >= 0) ::close(fd_);
    }
    StartTurn(const StartTurn&) = delete;
    StartTurn& operator=(const StartTurn&) = delete;

private:
    int fd_;
};

constexpr int kStartAttempts = 3;

}  // namespace

VirtualXServer::VirtualXServer(const std::string& screen) {
    const StartTurn turn;
    for (int attempt = 0; attempt < kStartAttempts && display_.empty(); ++attempt) start(screen);
}

void VirtualXServer::start(const std::string& screen) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
        ::dup2(fds[1], 3);
        ::dup2(::open("/dev/null", O_WRONLY), 2);
        ::execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", screen.c_str(), "-nolisten", "tcp",
                 "-noreset", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    char number[16] = {};
    const ssize_t n = pid_ > 0 ? ::read(fds[0], number, sizeof number - 1) : 0;
    ::close(fds[0]);
    if (n > 1) {
        display_ = ":" + std::string(number, static_cast<std::size_t>(n - 1));
    } else if (pid_ > 0) {
        // It ended, or closed the pipe, without naming a display.
        stop();
    }
}

void VirtualXServer::stop() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

VirtualXServer::~VirtualXServer() {
    stop();
}

}  // namespace test_support
