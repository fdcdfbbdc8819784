// One run of the editor on the document: first screen, typed keys with the status line's
// refresh, idle time, exit after F3 and the exit question.
#include <string_view>

#include "bench/terminal/expected_screens.h"
#include "bench/terminal/run_steps.h"
#include "bench/terminal/runs.h"

namespace bench {
namespace {

using std::chrono::seconds;

constexpr std::string_view kExitQuestion = "Datei vor dem Verlassen sichern?";
constexpr std::string_view kAnswerNo = "n";

}  // namespace

Run run_editor(const RunSettings& settings) {
    TerminalProgram program({settings.editor, settings.document}, settings.cols, settings.rows);
    Run run;
    run.start = measure_start(program, editor_first_screen(settings.document_lines));

    await_wakeup(program, seconds(1));
    for (int i = 0; i < settings.keys; ++i) {
        TypedKey typed = type_key(program, i);
        // The key went in at the cursor in line 1, column i + 1. The timer's refresh of the
        // status line is a tick, so the next key comes well before the next one.
        const Awaited status =
            program.await(shows_status(1, i + 2, true), seconds(1), "status line with the new column");
        typed.sample.status_ms = microseconds(status.at - typed.sent) / 1000.0;
        await_sleep(program, seconds(1));
        run.keys.push_back(typed.sample);
    }
    run.idle = stay_idle(program, settings.idle_ms);

    // The typed keys changed the document, so F3 asks first.
    std::string_view last_key = kF3Key;
    if (settings.keys > 0) {
        program.child().send(kF3Key);
        program.await(shows_text(std::string(kExitQuestion)), seconds(2), "exit question");
        last_key = kAnswerNo;
    }
    const Ending ending = end_with(program, last_key, seconds(5));
    run.memory = ending.memory;
    run.exit_status = ending.exit_status;
    return run;
}

}  // namespace bench
