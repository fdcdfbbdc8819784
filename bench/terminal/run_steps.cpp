// The shared steps of the runs, polling /proc with deadlines.
#include "bench/terminal/run_steps.h"

#include <algorithm>
#include <thread>

#include <sys/wait.h>

#include "bench/terminal/process_probe.h"

namespace bench {
namespace {

using std::chrono::seconds;

// The pause between two looks at /proc while waiting for the program's state to change.
constexpr auto probe_interval = std::chrono::microseconds(50);

struct Counters {
    IoCounters io;
    CpuCounters cpu;
};

CpuCounters cpu_of(ScreenSession& session) {
    const auto cpu = read_cpu(session.child().pid());
    if (!cpu) session.fail("its processor time cannot be read");
    return *cpu;
}

Counters counters_of(ScreenSession& session) {
    const auto io = read_io(session.child().pid());
    if (!io) session.fail("its input and output counters cannot be read");
    return {*io, cpu_of(session)};
}

double ns_to_us(std::uint64_t ns) { return static_cast<double>(ns) / 1000.0; }

// A letter that differs from the one under the cursor, so that its echo can be told apart.
char key_for(const TerminalScreen& screen, int index) {
    const auto [col, row] = screen.cursor();
    char key = static_cast<char>('a' + index % 26);
    if (screen.char_at(col, row) == static_cast<char32_t>(key)) key = key == 'z' ? 'a' : static_cast<char>(key + 1);
    return key;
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
    const Awaited shown = session.await(first_screen, seconds(5), "complete first screen");
    await_sleep(session, seconds(2));
    const Counters counters = counters_of(session);
    const auto page_faults = read_page_faults(session.child().pid());
    if (!page_faults) session.fail("its page faults cannot be read");
    StartSample sample;
    sample.page_faults = *page_faults;
    sample.write_calls = counters.io.write_calls;
    sample.first_screen_us = microseconds(shown.at - session.child().started());
    sample.cpu_us = ns_to_us(counters.cpu.run_ns);
    sample.queued_us = ns_to_us(counters.cpu.queued_ns);
    sample.bytes = shown.bytes;
    sample.chunks = shown.chunks;
    return sample;
}

TypedKey type_key(ScreenSession& session, int index) {
    const auto [col, row] = session.screen().cursor();
    const char key = key_for(session.screen(), index);
    const Counters before = counters_of(session);

    TypedKey typed;
    typed.sent = session.child().send(std::string_view(&key, 1));
    const Awaited echo = session.await(
        [col = col, row = row, key](const TerminalScreen& screen) {
            return screen.char_at(col, row) == static_cast<char32_t>(key);
        },
        seconds(1), "echo of the typed key at the cursor");
    await_sleep(session, seconds(1));
    const Counters after = counters_of(session);

    KeySample& sample = typed.sample;
    sample.echo_us = microseconds(echo.at - typed.sent);
    sample.cpu_us = ns_to_us(after.cpu.run_ns - before.cpu.run_ns);
    sample.queued_us = ns_to_us(after.cpu.queued_ns - before.cpu.queued_ns);
    sample.write_calls = after.io.write_calls - before.io.write_calls;
    sample.bytes = after.io.bytes_written - before.io.bytes_written;
    return typed;
}

IdleSample stay_idle(ScreenSession& session, int idle_ms) {
    const Counters before = counters_of(session);
    const Awaited idle = session.collect_for(std::chrono::milliseconds(idle_ms));
    await_sleep(session, seconds(1));
    const Counters after = counters_of(session);
    IdleSample sample;
    sample.bytes = idle.bytes;
    sample.write_calls = after.io.write_calls - before.io.write_calls;
    sample.wakeups = after.cpu.times_run - before.cpu.times_run;
    if (sample.wakeups > 0)
        sample.cpu_us_per_wakeup = ns_to_us(after.cpu.run_ns - before.cpu.run_ns) / static_cast<double>(sample.wakeups);
    return sample;
}

Ending end_with(ScreenSession& session, std::string_view keys, Clock::duration timeout) {
    const Clock::time_point deadline = Clock::now() + timeout;
    Ending ending;
    const auto take_memory = [&] {
        const auto memory = read_memory(session.child().pid());
        if (!memory) return false;
        const std::uint64_t peak = std::max(ending.memory.peak_kib, memory->peak_kib);
        ending.memory = *memory;
        ending.memory.peak_kib = peak;
        return true;
    };
    if (!take_memory()) session.fail("its memory figures cannot be read");
    session.child().send(keys);
    for (;;) {
        take_memory();
        if (const auto status = session.child().wait_exit(Clock::now())) {
            ending.exit_status = WIFEXITED(*status) ? WEXITSTATUS(*status) : -WTERMSIG(*status);
            return ending;
        }
        if (Clock::now() >= deadline) session.fail("it did not end in time");
    }
}

}  // namespace bench
