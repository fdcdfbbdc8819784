// The shared steps of the runs, polling /proc with deadlines.
#include "bench/terminal/run_steps.h"

#include <algorithm>
#include <thread>

#include <sys/wait.h>

#include "bench/terminal/process_probe.h"

namespace bench {
namespace {

// The pause between two looks at /proc while waiting for the program's state to change.
constexpr auto probe_interval = std::chrono::microseconds(50);

CpuCounters cpu_of(ScreenSession& session) {
    const auto cpu = read_cpu(session.child().pid());
    if (!cpu) session.fail("its processor time cannot be read");
    return *cpu;
}

}  // namespace

double microseconds(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

void await_sleep(ScreenSession& session, Clock::duration timeout) {
    const Clock::time_point deadline = Clock::now() + timeout;
    while (!is_sleeping(session.child().pid())) {
        if (Clock::now() >= deadline) session.fail("it did not go back to waiting for input");
        std::this_thread::sleep_for(probe_interval);
    }
}

void await_wakeup(ScreenSession& session, Clock::duration timeout) {
    const Clock::time_point deadline = Clock::now() + timeout;
    const std::uint64_t before = cpu_of(session).times_run;
    while (cpu_of(session).times_run == before || !is_sleeping(session.child().pid())) {
        if (Clock::now() >= deadline) session.fail("it was not woken by its timer");
        std::this_thread::sleep_for(probe_interval);
    }
}

StartSample measure_start(ScreenSession& session, const ScreenPredicate& first_screen) {
    const Awaited shown = session.await(first_screen, std::chrono::seconds(5), "complete first screen");
    await_sleep(session, std::chrono::seconds(2));
    StartSample sample;
    sample.first_screen_us = microseconds(shown.at - session.child().started());
    sample.cpu_us = static_cast<double>(cpu_of(session).run_ns) / 1000.0;
    sample.bytes = shown.bytes;
    sample.chunks = shown.chunks;
    return sample;
}

Ending follow_to_exit(ScreenSession& session, Clock::duration timeout) {
    const Clock::time_point deadline = Clock::now() + timeout;
    Ending ending;
    for (;;) {
        if (const auto kib = read_peak_resident_kib(session.child().pid())) ending.peak_kib = std::max(ending.peak_kib, *kib);
        if (const auto status = session.child().wait_exit(Clock::now())) {
            ending.exit_status = WIFEXITED(*status) ? WEXITSTATUS(*status) : -WTERMSIG(*status);
            return ending;
        }
        if (Clock::now() >= deadline) session.fail("it did not end in time");
    }
}

}  // namespace bench
