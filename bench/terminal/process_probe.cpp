// Reading /proc/PID/io, schedstat, status and stat.
#include "bench/terminal/process_probe.h"

#include <fstream>
#include <sstream>
#include <string>

namespace bench {
namespace {

std::string proc_path(pid_t pid, const char* name) { return "/proc/" + std::to_string(pid) + "/" + name; }

// The number after "key" on a "key value" line of a /proc file.
std::optional<std::uint64_t> field(pid_t pid, const char* file, std::string_view key) {
    std::ifstream in(proc_path(pid, file));
    std::string line;
    while (std::getline(in, line)) {
        if (!line.starts_with(key)) continue;
        std::istringstream value(line.substr(key.size()));
        std::uint64_t number = 0;
        if (value >> number) return number;
    }
    return std::nullopt;
}

}  // namespace

std::optional<IoCounters> read_io(pid_t pid) {
    const auto calls = field(pid, "io", "syscw:");
    const auto bytes = field(pid, "io", "wchar:");
    if (!calls || !bytes) return std::nullopt;
    return IoCounters{*calls, *bytes};
}

std::optional<CpuCounters> read_cpu(pid_t pid) {
    std::ifstream in(proc_path(pid, "schedstat"));
    CpuCounters cpu;
    std::uint64_t waited_ns = 0;
    if (!(in >> cpu.run_ns >> waited_ns >> cpu.times_run)) return std::nullopt;
    return cpu;
}

std::optional<std::uint64_t> read_peak_resident_kib(pid_t pid) { return field(pid, "status", "VmHWM:"); }

bool is_sleeping(pid_t pid) {
    std::ifstream in(proc_path(pid, "stat"));
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The state follows the command name, which is in parentheses and may hold anything.
    const auto close = stat.rfind(')');
    return close != std::string::npos && close + 2 < stat.size() && stat[close + 2] == 'S';
}

}  // namespace bench
