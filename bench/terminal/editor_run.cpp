// One run of the editor on the document: first screen, typed keys, idle time, exit after F3.
#include <string_view>

#include "bench/terminal/expected_screens.h"
#include "bench/terminal/process_probe.h"
#include "bench/terminal/run_steps.h"
#include "bench/terminal/runs.h"

namespace bench {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

constexpr std::string_view f3_key = "\x1bOR";
constexpr std::string_view exit_question = "Datei vor dem Verlassen sichern?";
constexpr std::string_view answer_no = "n";

struct Counters {
    IoCounters io;
    CpuCounters cpu;
};

Counters counters_of(ScreenSession& session) {
    const pid_t pid = session.child().pid();
    const auto io = read_io(pid);
    const auto cpu = read_cpu(pid);
    if (!io || !cpu) session.fail("its counters in /proc cannot be read");
    return {*io, *cpu};
}

// A letter that differs from the one under the cursor, so that its echo can be told apart.
char key_for(const TerminalScreen& screen, int index) {
    const auto [col, row] = screen.cursor();
    char key = static_cast<char>('a' + index % 26);
    if (screen.char_at(col, row) == static_cast<char32_t>(key)) key = key == 'z' ? 'a' : static_cast<char>(key + 1);
    return key;
}

// Types one letter at the cursor, which stands in the given one-based column of line 1.
// The program is asleep between two timer ticks when this starts.
KeySample type_key(ScreenSession& session, int index, int column) {
    const auto [col, row] = session.screen().cursor();
    const char key = key_for(session.screen(), index);
    const Counters before = counters_of(session);

    const Clock::time_point sent = session.child().send(std::string_view(&key, 1));
    const Awaited echo = session.await(
        [col = col, row = row, key](const TerminalScreen& screen) {
            return screen.char_at(col, row) == static_cast<char32_t>(key);
        },
        seconds(1), "echo of the typed key at the cursor");
    await_sleep(session, seconds(1));
    const Counters after = counters_of(session);

    KeySample sample;
    sample.echo_us = microseconds(echo.at - sent);
    sample.cpu_us = static_cast<double>(after.cpu.run_ns - before.cpu.run_ns) / 1000.0;
    sample.write_calls = after.io.write_calls - before.io.write_calls;
    sample.bytes = after.io.bytes_written - before.io.bytes_written;

    // The timer's refresh of the status line; the next key then comes well before the next tick.
    const Awaited status = session.await(shows_status(1, column + 1, true), seconds(1), "status line with the new column");
    sample.status_ms = microseconds(status.at - sent) / 1000.0;
    await_sleep(session, seconds(1));
    return sample;
}

IdleSample stay_idle(ScreenSession& session, int idle_ms) {
    const Counters before = counters_of(session);
    const Awaited idle = session.collect_for(milliseconds(idle_ms));
    await_sleep(session, seconds(1));
    const Counters after = counters_of(session);
    IdleSample sample;
    sample.bytes = idle.bytes;
    sample.write_calls = after.io.write_calls - before.io.write_calls;
    sample.wakeups = after.cpu.times_run - before.cpu.times_run;
    if (sample.wakeups > 0)
        sample.cpu_us_per_wakeup =
            static_cast<double>(after.cpu.run_ns - before.cpu.run_ns) / 1000.0 / static_cast<double>(sample.wakeups);
    return sample;
}

}  // namespace

EditorRun run_editor(const RunSettings& settings) {
    ScreenSession session({settings.editor, settings.document}, settings.cols, settings.rows);
    EditorRun run;
    run.start = measure_start(session, editor_first_screen(settings.document_lines));

    await_wakeup(session, seconds(1));
    for (int i = 0; i < settings.keys; ++i) run.keys.push_back(type_key(session, i, 1 + i));
    run.idle = stay_idle(session, settings.idle_ms);

    session.child().send(f3_key);
    if (settings.keys > 0) {
        session.await(shows_text(std::string(exit_question)), seconds(2), "exit question");
        session.child().send(answer_no);
    }
    const Ending ending = follow_to_exit(session, seconds(5));
    run.peak_kib = ending.peak_kib;
    run.exit_status = ending.exit_status;
    return run;
}

}  // namespace bench
