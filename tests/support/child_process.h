// Runs a piece of a test in a forked child (for limits, mounts and users that must not touch
// the test process) and brings back its report: empty when everything held.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace test_files {

template <class Body>
std::string run_in_child(Body body) {
    int pipe_fds[2];
    if (::pipe(pipe_fds) != 0) return "no pipe";
    pid_t pid = ::fork();
    if (pid < 0) return "no fork";
    if (pid == 0) {
        ::close(pipe_fds[0]);
        std::string report = body();
        for (std::size_t done = 0; done < report.size();) {
            ssize_t n = ::write(pipe_fds[1], report.data() + done, report.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(pipe_fds[1]);
    std::string report;
    char chunk[512];
    for (ssize_t n; (n = ::read(pipe_fds[0], chunk, sizeof chunk)) > 0;)
        report.append(chunk, static_cast<std::size_t>(n));
    ::close(pipe_fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) report += "child ended abnormally";
    return report;
}

// In a child: files may grow to `bytes` at the most; a longer write comes up short.
inline void limit_file_size(rlim_t bytes) {
    const rlimit limit{bytes, bytes};
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

// Adds a line to a child's report when a check fails.
inline void check(std::string& report, bool ok, const std::string& what) {
    if (!ok) report += what + "\n";
}

}  // namespace test_files
