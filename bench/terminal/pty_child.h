// A program run in a pseudo-terminal of its own, killed and reaped when the handle goes.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

// What one wait for the program's output gave.
struct Output {
    enum class Kind { Bytes, Timeout, Closed };
    Kind kind = Kind::Timeout;
    std::string bytes;       // the bytes of one read, when kind is Bytes
    Clock::time_point at{};  // when the read returned
};

class PtyChild {
public:
    // Starts argv[0] (a path) with TERM=term on a new pseudo-terminal of cols x rows.
    // Throws std::runtime_error when the terminal or the process cannot be made.
    PtyChild(const std::vector<std::string>& argv, int cols, int rows,
             const std::string& term = "xterm-256color");
    ~PtyChild();
    PtyChild(const PtyChild&) = delete;
    PtyChild& operator=(const PtyChild&) = delete;

    pid_t pid() const { return pid_; }
    // The moment just before the process was forked.
    Clock::time_point started() const { return started_; }

    // Waits until the program writes something or the deadline passes.
    Output read_some(Clock::time_point deadline);
    // Types bytes as the terminal would send them; the moment they were handed over.
    Clock::time_point send(std::string_view bytes);
    // Waits for the program to end; its exit status, or nothing when the deadline passed first.
    // Output that comes meanwhile is read and dropped, so that the program never blocks on it.
    std::optional<int> wait_exit(Clock::time_point deadline);

private:
    void kill_and_reap();

    std::vector<char> buffer_ = std::vector<char>(65536);  // one read's bytes
    int master_ = -1;
    int pidfd_ = -1;
    pid_t pid_ = -1;
    bool reaped_ = false;
    Clock::time_point started_{};
};

}  // namespace bench
