// The table of medians and 90th percentiles, with the budgets they are held against.
#pragma once

#include <ostream>
#include <vector>

#include "bench/terminal/runs.h"

namespace bench {

struct Results {
    std::vector<Run> editor;
    std::vector<Run> baseline;  // the same number, each run in turn with the editor's
};

void print_report(std::ostream& out, const RunSettings& settings, const Results& results);

}  // namespace bench
