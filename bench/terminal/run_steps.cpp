// The shared steps of the runs, polling /proc with deadlines.
#include "bench/terminal/run_steps.h"

#include <sys/wait.h>

#include <algorithm>
#include <thread>

#include "bench/terminal/process_probe.h"

namespace bench {
namespace {

using std::chrono::seconds;

// The pause between two looks at /proc while waiting for the program's state to change.
constexpr auto kProbeInterval = std::chrono::microseconds(50);

// Running totals of the process; a step's cost is the difference between a snapshot before it and
// one after it.
struct Counters {
    IoCounters io;
    CpuCounters cpu;
};

CpuCounters cpu_of(TerminalProgram& program) {
    const auto cpu = read_cpu(program.child().pid());
    // fail throws and does not return, so the dereference below is reached only with a value.
    if (!cpu) program.fail("its processor time cannot be read");
    return *cpu;
}

Counters counters_of(TerminalProgram& program) {
    const auto io = read_io(program.child().pid());
    if (!io) program.fail("its input and output counters cannot be read");
    // The two sets are read one after the other, so they belong to the same moment only while the
    // program sleeps.
    return {*io, cpu_of(program)};
}

double ns_to_us(std::uint64_t ns) {
    return static_cast<double>(ns) / 1000.0;
}

// A letter that differs from the one under the cursor, so that its echo can be told apart.
char key_for(const TerminalScreen& screen, int index) {
    const auto [col, row] = screen.cursor();
    // Index 0 gives 'a' and 27 gives 'b'. If 'b' already stands under the cursor, 'c' is used, and
    // 'z' gives way to 'a'.
    char key = static_cast<char>('a' + index % 26);
    if (screen.char_at(col, row) == static_cast<char32_t>(key))
        key = key == 'z' ? 'a' : static_cast<char>(key + 1);
    return key;
}

}  // namespace

double microseconds(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

void await_sleep(TerminalProgram& program, Clock::duration timeout) {
    const Clock::time_point deadline = Clock::now() + timeout;
    while (!is_sleeping(program.child().pid())) {
        if (Clock::now() >= deadline) program.fail("it did not go back to waiting for input");
        std::this_thread::sleep_for(kProbeInterval);
    }
}

void await_wakeup(TerminalProgram& program, Clock::duration timeout) {
    const Clock::time_point deadline = Clock::now() + timeout;
    // The count also catches a wake-up too short to be seen between two probes, which the sleeping
    // state alone would miss.
    const std::uint64_t before = cpu_of(program).times_run;
    while (cpu_of(program).times_run == before || !is_sleeping(program.child().pid())) {
        if (Clock::now() >= deadline) program.fail("it was not woken by its timer");
        std::this_thread::sleep_for(kProbeInterval);
    }
}

StartSample measure_start(TerminalProgram& program, const ScreenPredicate& first_screen) {
    const Awaited shown = program.await(first_screen, seconds(5), "complete first screen");
    // The screen may be complete before the program has finished its start-up work; sleeping first
    // brings that work into the counters. They began with the process, so no earlier snapshot is
    // subtracted.
    await_sleep(program, seconds(2));
    const Counters counters = counters_of(program);
    const auto page_faults = read_page_faults(program.child().pid());
    if (!page_faults) program.fail("its page faults cannot be read");
    StartSample sample;
    sample.page_faults = *page_faults;
    sample.write_calls = counters.io.write_calls;
    sample.first_screen_us = microseconds(shown.at - program.child().started());
    sample.cpu_us = ns_to_us(counters.cpu.run_ns);
    sample.queued_us = ns_to_us(counters.cpu.queued_ns);
    sample.bytes = shown.bytes;
    sample.chunks = shown.chunks;
    return sample;
}

TypedKey type_key(TerminalProgram& program, int index) {
    // The position is kept from before the key is sent, since the echo usually moves the cursor
    // on.
    const auto [col, row] = program.screen().cursor();
    const char key = key_for(program.screen(), index);
    const Counters before = counters_of(program);

    TypedKey typed;
    typed.sent = program.child().send(std::string_view(&key, 1));
    const Awaited echo = program.await(
        [col = col, row = row, key](const TerminalScreen& screen) {
            return screen.char_at(col, row) == static_cast<char32_t>(key);
        },
        seconds(1), "echo of the typed key at the cursor");
    // Work done after the echo belongs to the key too, so the second snapshot waits for sleep.
    await_sleep(program, seconds(1));
    const Counters after = counters_of(program);

    KeySample& sample = typed.sample;
    sample.echo_us = microseconds(echo.at - typed.sent);
    sample.cpu_us = ns_to_us(after.cpu.run_ns - before.cpu.run_ns);
    sample.queued_us = ns_to_us(after.cpu.queued_ns - before.cpu.queued_ns);
    sample.write_calls = after.io.write_calls - before.io.write_calls;
    sample.bytes = after.io.bytes_written - before.io.bytes_written;
    return typed;
}

IdleSample stay_idle(TerminalProgram& program, int idle_ms) {
    const Counters before = counters_of(program);
    const Awaited idle = program.collect_for(std::chrono::milliseconds(idle_ms));
    // The period can end in the middle of a wake-up; this lets it finish so that its processor
    // time is counted whole.
    await_sleep(program, seconds(1));
    const Counters after = counters_of(program);
    IdleSample sample;
    // Counted from what was read off the terminal, whereas the write calls come from the kernel's
    // counters.
    sample.bytes = idle.bytes;
    sample.write_calls = after.io.write_calls - before.io.write_calls;
    sample.wakeups = after.cpu.times_run - before.cpu.times_run;
    // Avoids dividing by zero: without wake-ups the figure stays 0. With 3 wake-ups and 24000 ns
    // it is 24 / 3 = 8 us.
    if (sample.wakeups > 0)
        sample.cpu_us_per_wakeup =
            ns_to_us(after.cpu.run_ns - before.cpu.run_ns) / static_cast<double>(sample.wakeups);
    return sample;
}

Ending end_with(TerminalProgram& program, std::string_view keys, Clock::duration timeout) {
    const Clock::time_point deadline = Clock::now() + timeout;
    Ending ending;
    const auto take_memory = [&] {
        const auto memory = read_memory(program.child().pid());
        if (!memory) return false;
        // The peak is the highest of all readings, while the private and file figures are those of
        // the last successful one.
        const std::uint64_t peak = std::max(ending.memory.peak_kib, memory->peak_kib);
        ending.memory = *memory;
        ending.memory.peak_kib = peak;
        return true;
    };
    if (!take_memory()) program.fail("its memory figures cannot be read");
    program.child().send(keys);
    for (;;) {
        // A failed reading is ignored here because the program may be just ending; the earlier
        // figures stay and wait_exit decides.
        take_memory();
        // A deadline of now makes this a check without waiting, which keeps the memory readings
        // close together up to the end. It also drains output, so the program cannot block on a
        // full terminal.
        if (const auto status = program.child().wait_exit(Clock::now())) {
            // exit(3) gives 3, an end by SIGKILL gives -9.
            ending.exit_status = WIFEXITED(*status) ? WEXITSTATUS(*status) : -WTERMSIG(*status);
            return ending;
        }
        if (Clock::now() >= deadline) program.fail("it did not end in time");
    }
}

}  // namespace bench
