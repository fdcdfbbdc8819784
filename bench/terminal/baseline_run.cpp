// One run of the one-screen program: its first screen, then a key ends it.
#include "bench/terminal/expected_screens.h"
#include "bench/terminal/run_steps.h"
#include "bench/terminal/runs.h"

namespace bench {

BaselineRun run_baseline(const RunSettings& settings) {
    ScreenSession session({settings.baseline}, settings.cols, settings.rows);
    BaselineRun run;
    run.start = measure_start(session, one_screen_first_screen());
    session.child().send("q");
    const Ending ending = follow_to_exit(session, std::chrono::seconds(5));
    run.peak_kib = ending.peak_kib;
    run.exit_status = ending.exit_status;
    return run;
}

}  // namespace bench
