// One run of the editor and one of the one-screen program, each on a pseudo-terminal of its
// own, and what they measured.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bench/terminal/process_probe.h"

namespace bench {

struct RunSettings {
    std::string editor;                       // the built editor
    std::string baseline;                     // the one-screen program
    std::string document;                     // the document the editor opens
    std::vector<std::string> document_lines;  // its lines as the terminal shows them
    int keys = 5;                             // keys typed in each run
    int idle_ms = 2000;                       // the idle period without input
    int cols = 80;
    int rows = 25;
};

struct StartSample {
    double first_screen_us = 0;     // from the fork to the read that completed the first screen
    double cpu_us = 0;              // the program's processor time until it waited for input
    double queued_us = 0;           // time it was ready to run but had no processor, meanwhile
    std::uint64_t page_faults = 0;  // until it waited for input
    std::uint64_t write_calls = 0;  // until it waited for input
    std::size_t bytes = 0;          // output up to the complete first screen
    std::size_t chunks = 0;         // separate reads of it
};

struct KeySample {
    double echo_us = 0;    // from handing the key over to the read that carried its cell
    double cpu_us = 0;     // the program's processor time for the key
    double queued_us = 0;  // time it was ready to run but had no processor, meanwhile
    std::uint64_t write_calls = 0;
    std::uint64_t bytes = 0;
    double status_ms = 0;  // until the status line showed the new column (editor only)
};

struct IdleSample {
    std::uint64_t bytes = 0;  // output read while idle
    std::uint64_t write_calls = 0;
    std::uint64_t wakeups = 0;  // times the program was put on a processor
    double cpu_us_per_wakeup = 0;
};

struct Run {
    StartSample start;
    std::vector<KeySample> keys;
    IdleSample idle;
    MemoryFigures memory;  // peak, and the split last read before the program ended
    int exit_status = -1;  // the exit code, or minus the signal that ended it
};

// Each throws std::runtime_error, with the screen, when a step does not come in time; the
// program is killed then.
Run run_editor(const RunSettings& settings);
Run run_baseline(const RunSettings& settings);

}  // namespace bench
