// What the kernel tells about a running process: its writes, its processor time, its peak
// resident memory and proportional set size, and whether it sleeps.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>

namespace bench {

struct IoCounters {
    std::uint64_t write_calls = 0;    // write(2) and its kin, /proc/PID/io syscw
    std::uint64_t bytes_written = 0;  // /proc/PID/io wchar
};

struct CpuCounters {
    std::uint64_t run_ns = 0;     // time on a processor, /proc/PID/schedstat
    std::uint64_t queued_ns = 0;  // time it was ready to run but waited for a processor
    std::uint64_t times_run = 0;  // times it was put on a processor: wake-ups and more
};

struct MemoryFigures {
    std::uint64_t peak_kib = 0;  // VmHWM
    std::uint64_t anon_kib = 0;  // RssAnon: heap, stack, other private memory
    std::uint64_t file_kib = 0;  // RssFile: pages of the executable and its libraries
    std::uint64_t pss_kib = 0;   // Pss: resident pages, each shared one divided among its users
};

std::optional<IoCounters> read_io(pid_t pid);
std::optional<CpuCounters> read_cpu(pid_t pid);
// Nothing once the process has gone or become a zombie.
std::optional<MemoryFigures> read_memory(pid_t pid);
// Page faults so far, minor and major together (/proc/PID/stat).
std::optional<std::uint64_t> read_page_faults(pid_t pid);
// The process is asleep waiting for something (state S).
bool is_sleeping(pid_t pid);

}  // namespace bench
