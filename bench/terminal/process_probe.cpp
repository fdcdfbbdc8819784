// Reading /proc/PID/io, schedstat, status, smaps_rollup and stat.
#include "bench/terminal/process_probe.h"

#include <array>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace bench {
namespace {

std::string proc_path(pid_t pid, const char* name) {
    return "/proc/" + std::to_string(pid) + "/" + name;
}

// The numbers after the keys on the "key value" lines of a /proc file, all read at once.
template <std::size_t N>
std::optional<std::array<std::uint64_t, N>> fields(pid_t pid, const char* file,
                                                   const std::array<std::string_view, N>& keys) {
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
    const auto pss = fields<1>(pid, "smaps_rollup", {"Pss:"});
    if (!values || !pss) return std::nullopt;
    return MemoryFigures{(*values)[0], (*values)[1], (*values)[2], (*pss)[0]};
}

namespace {

// The fields of /proc/PID/stat from the state on: the state is field 3, the minor faults 10
// and the major faults 12.
struct StatFields {
    char state = '?';
    std::uint64_t minor_faults = 0;
    std::uint64_t major_faults = 0;
};

std::optional<StatFields> read_stat(pid_t pid) {
    std::ifstream in(proc_path(pid, "stat"));
    const std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The command name before them is in parentheses and may hold anything, spaces too.
    const auto close = stat.rfind(')');
    if (close == std::string::npos) return std::nullopt;
    std::istringstream rest(stat.substr(close + 1));
    StatFields fields;
    long skipped = 0;
    rest >> fields.state;
    for (int field = 4; field < 10; ++field) rest >> skipped;
    std::uint64_t child_minor_faults = 0;
    if (!(rest >> fields.minor_faults >> child_minor_faults >> fields.major_faults)) return std::nullopt;
    return fields;
}

}  // namespace

std::optional<std::uint64_t> read_page_faults(pid_t pid) {
    const auto stat = read_stat(pid);
    if (!stat) return std::nullopt;
    return stat->minor_faults + stat->major_faults;
}

bool is_sleeping(pid_t pid) {
    const auto stat = read_stat(pid);
    return stat && stat->state == 'S';
}

}  // namespace bench
