// Order statistics of the measured values.
#include "bench/terminal/statistics.h"

#include <algorithm>
#include <cmath>

namespace bench {

// Sorts its own copy of the values and picks the median and 90th percentile by position.
std::optional<Summary> summarize(std::vector<double> values) {
    if (values.empty()) return std::nullopt;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    Summary s;
    s.count = n;
    s.median = n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    // Five values give ceil(4.5) = 5, so p90 is the fifth, the largest.
    const auto rank = static_cast<std::size_t>(std::ceil(0.9 * static_cast<double>(n)));
    s.p90 = values[std::max<std::size_t>(rank, 1) - 1];
    return s;
}

}  // namespace bench
