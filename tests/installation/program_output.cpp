// Running a program without a terminal.
#include "tests/installation/program_output.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/temp_files.h"

namespace installation_tests {

// Runs a program to its end as a forked child in a session of its own, which has no controlling
// terminal, with input from /dev/null and both outputs sent to files that the parent reads after
// waitpid().
ProgramOutput run_program(const std::filesystem::path& program, const std::vector<std::string>& args,
                          const std::filesystem::path& stdout_path) {
    const test_support::TempDir folder;
    const std::filesystem::path out = stdout_path.empty() ? folder / "out" : stdout_path;
    const std::filesystem::path err = folder / "err";
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setsid();
        const int in_fd = ::open("/dev/null", O_RDONLY);
        const int out_fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err_fd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // Status 126 means a file could not be opened, 127 below that the program could not be
        // executed. _exit() keeps the child from running the parent's exit handlers.
        if (in_fd < 0 || out_fd < 0 || err_fd < 0) ::_exit(126);
        ::dup2(in_fd, 0);
        ::dup2(out_fd, 1);
        ::dup2(err_fd, 2);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ProgramOutput result;
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return result;
    // Death by a signal becomes 128 plus its number, so SIGSEGV, 11, gives 139.
    result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (stdout_path.empty()) result.out = test_support::read_file(out).value_or("");
    result.err = test_support::read_file(err).value_or("");
    return result;
}

}  // namespace installation_tests
