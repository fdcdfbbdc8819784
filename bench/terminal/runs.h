// One run of the editor and one of the one-screen program, each on a pseudo-terminal of its
// own, and what they measured.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

struct RunSettings {
    std::string editor;           // the built editor
    std::string baseline;         // the one-screen program
    std::string document;         // the document the editor opens
    std::vector<std::string> document_lines;  // its lines as the terminal shows them
    int keys = 5;                 // keys typed in each editor run
    int idle_ms = 2000;           // the idle period without input
    int cols = 80;
    int rows = 25;
};

struct StartSample {
    double first_screen_us = 0;   // from the fork to the read that completed the first screen
    double cpu_us = 0;            // the program's processor time until it waited for input
    std::size_t bytes = 0;        // output up to the complete first screen
    std::size_t chunks = 0;       // separate reads of it
};

struct KeySample {
    double echo_us = 0;           // from handing the key over to the read that carried its cell
    double cpu_us = 0;            // the editor's processor time for the key
    std::uint64_t write_calls = 0;
    std::uint64_t bytes = 0;
    double status_ms = 0;         // until the status line showed the new column
};

struct IdleSample {
    std::uint64_t bytes = 0;      // output read while idle
    std::uint64_t write_calls = 0;
    std::uint64_t wakeups = 0;    // times the editor was put on a processor
    double cpu_us_per_wakeup = 0;
};

struct EditorRun {
    StartSample start;
    std::vector<KeySample> keys;
    IdleSample idle;
    std::uint64_t peak_kib = 0;   // VmHWM, last read before the editor ended
    int exit_status = -1;
};

struct BaselineRun {
    StartSample start;
    std::uint64_t peak_kib = 0;
    int exit_status = -1;
};

// Each throws std::runtime_error, with the screen, when a step does not come in time; the
// program is killed then.
EditorRun run_editor(const RunSettings& settings);
BaselineRun run_baseline(const RunSettings& settings);

}  // namespace bench
