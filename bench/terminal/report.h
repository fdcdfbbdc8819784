// The table of medians and 90th percentiles, with the budgets they are held against.
#pragma once

#include <ostream>
#include <vector>

#include "bench/terminal/runs.h"
#include "bench/terminal/start_times.h"

namespace bench {

struct Results {
    std::vector<Run> editor;
    std::vector<Run> baseline;  // the same number, each run in turn with the editor's
};

void print_report(std::ostream& out, const RunSettings& settings, const Results& results);

// The start times of the programs started in turn, with the editor's budgets.
void print_start_times(std::ostream& out, const StartTimes& times);

}  // namespace bench
