// Reading /proc/PID/io, schedstat, status and stat.
#include "bench/terminal/process_probe.h"

#include <array>
#include <fstream>
#include <string_view>
#include <sstream>
#include <string>

namespace bench {
namespace {

std::string proc_path(pid_t pid, const char* name) { return "/proc/" + std::to_string(pid) + "/" + name; }

// The numbers after the keys on the "key value" lines of a /proc file, all read at once.
template <std::size_t N>
std::optional<std::array<std::uint64_t, N>> fields(pid_t pid, const char* file, const std::array<std::string_view, N>& keys) {
    std::ifstream in(proc_path(pid, file));
    std::array<std::uint64_t, N> values{};
    std::array<bool, N> found{};
    std::string line;
    while (std::getline(in, line)) {
        for (std::size_t i = 0; i < N; ++i) {
            if (!line.starts_with(keys[i])) continue;
            std::istringstream value(line.substr(keys[i].size()));
            found[i] = static_cast<bool>(value >> values[i]);
        }
    }
    for (const bool f : found)
        if (!f) return std::nullopt;
    return values;
}

}  // namespace

std::optional<IoCounters> read_io(pid_t pid) {
    const auto values = fields<2>(pid, "io", {"syscw:", "wchar:"});
    if (!values) return std::nullopt;
    return IoCounters{(*values)[0], (*values)[1]};
}

std::optional<CpuCounters> read_cpu(pid_t pid) {
    std::ifstream in(proc_path(pid, "schedstat"));
    CpuCounters cpu;
    if (!(in >> cpu.run_ns >> cpu.queued_ns >> cpu.times_run)) return std::nullopt;
    return cpu;
}

std::optional<MemoryFigures> read_memory(pid_t pid) {
    const auto values = fields<3>(pid, "status", {"VmHWM:", "RssAnon:", "RssFile:"});
    if (!values) return std::nullopt;
    return MemoryFigures{(*values)[0], (*values)[1], (*values)[2]};
}

bool is_sleeping(pid_t pid) {
    std::ifstream in(proc_path(pid, "stat"));
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The state follows the command name, which is in parentheses and may hold anything.
    const auto close = stat.rfind(')');
    return close != std::string::npos && close + 2 < stat.size() && stat[close + 2] == 'S';
}

}  // namespace bench
