// Runs a piece of a test in a forked child (for limits, mounts and users that must not touch
// the test process) and brings back its report: empty when everything held. The child always
// ends with the body, even when it throws, so the test program goes on with its own ids and
// working directory.
#pragma once

#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>

#include "tests/support/temp_files.h"

namespace test_files {

template <class Body>
std::string run_in_child(Body body) {
    int pipe_fds[2];
    if (::pipe(pipe_fds) != 0) return "no pipe";
    pid_t pid = ::fork();
    if (pid < 0) return "no fork";
    if (pid == 0) {
        ::close(pipe_fds[0]);
        std::string report;
        try {
            report = body();
        } catch (const std::exception& error) {
            report = std::string("the child threw: ") + error.what();
        } catch (...) {
            report = "the child threw";
        }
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

// The unprivileged user whom tests run as root act as.
constexpr uid_t kNobody = 65534;
// The report of a child that could not act as that user in its folder; the case is skipped.
inline constexpr const char* kNoOtherUser =
    "cannot act as the user nobody (uid 65534) in a folder that user can enter";

// Runs body in a child working in folder (given by its full path, as the body's paths are), as
// the user nobody. Reports kNoOtherUser when the ids cannot be changed or that user cannot
// enter the folder (as under a home only its owner may enter). The help library beside the test
// program may be out of that user's reach too; the child finds a copy through HELP.
template <class Body>
std::string run_as_nobody(const std::string& folder, Body body) {
    namespace fs = std::filesystem;
    const test_support::TempDir help;
    std::error_code ignored;
    fs::permissions(help.path(), fs::perms(0755), ignored);
    fs::copy_file(fs::read_symlink("/proc/self/exe", ignored).parent_path() / "MORVEX.HLP",
                  help / "MORVEX.HLP", ignored);
    return run_in_child([&] {
        if (::chdir(folder.c_str()) != 0 || ::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 ||
            ::setuid(kNobody) != 0 || ::chdir(folder.c_str()) != 0)
            return std::string(kNoOtherUser);
        ::setenv("HELP", help.path().c_str(), 1);
        return body();
    });
}

// Runs body in a child working in folder as a user who is not root: nobody when the tests run as
// root, else the user himself.
template <class Body>
std::string run_as_ordinary_user(const std::string& folder, Body body) {
    if (::geteuid() == 0) return run_as_nobody(folder, body);
    return run_in_child([&] { return ::chdir(folder.c_str()) == 0 ? body() : std::string("no folder"); });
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
