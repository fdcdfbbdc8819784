// Median and 90th percentile of a set of measurements.
#pragma once

#include <optional>
#include <vector>

namespace bench {

struct Summary {
    double median = 0;
    double p90 = 0;
    std::size_t count = 0;
};

// Nothing for an empty set. The 90th percentile is the nearest-rank one.
std::optional<Summary> summarize(std::vector<double> values);

}  // namespace bench
