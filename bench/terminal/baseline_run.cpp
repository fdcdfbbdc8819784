// One run of the one-screen program: its first screen, typed keys, idle time, and F3 ends it.
#include "bench/terminal/expected_screens.h"
#include "bench/terminal/run_steps.h"
#include "bench/terminal/runs.h"

namespace bench {

Run run_baseline(const RunSettings& settings) {
    using std::chrono::seconds;
    TerminalProgram program({settings.baseline}, settings.cols, settings.rows);
    Run run;
    run.start = measure_start(program, one_screen_first_screen());
    for (int i = 0; i < settings.keys; ++i) {
        await_wakeup(program, seconds(1));
        run.keys.push_back(type_key(program, i).sample);
    }
    run.idle = stay_idle(program, settings.idle_ms);
    const Ending ending = end_with(program, kF3Key, seconds(5));
    run.memory = ending.memory;
    run.exit_status = ending.exit_status;
    return run;
}

}  // namespace bench
