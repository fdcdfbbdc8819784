// What the kernel tells about a running process: its writes, its processor time, its peak
// resident memory and whether it sleeps.
#pragma once

#include <cstdint>
#include <optional>

#include <sys/types.h>

namespace bench {

struct IoCounters {
    std::uint64_t write_calls = 0;    // write(2) and its kin, /proc/PID/io syscw
    std::uint64_t bytes_written = 0;  // /proc/PID/io wchar
};

struct CpuCounters {
    std::uint64_t run_ns = 0;         // time on a processor, /proc/PID/schedstat
    std::uint64_t times_run = 0;      // times it was put on a processor: wake-ups and more
};

std::optional<IoCounters> read_io(pid_t pid);
std::optional<CpuCounters> read_cpu(pid_t pid);
// VmHWM in KiB; nothing once the process has gone or become a zombie.
std::optional<std::uint64_t> read_peak_resident_kib(pid_t pid);
// The process is asleep waiting for something (state S).
bool is_sleeping(pid_t pid);

}  // namespace bench
