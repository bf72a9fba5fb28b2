#pragma once
// One row of the summary table that ./run bench prints after every benchmark has run: what was
// measured, our figure, the peer's figure, their ratio and the goal. Printed as one tab-separated
// line behind a fixed tag so the runner can collect the rows from each benchmark's output.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace bench {

inline constexpr const char* kRowTag = "bench-row";

inline void row(const std::string& name, const std::string& ours, const std::string& peer, const std::string& ratio,
                const std::string& goal) {
    std::printf("%s\t%s\t%s\t%s\t%s\t%s\n", kRowTag, name.c_str(), ours.c_str(), peer.c_str(), ratio.c_str(), goal.c_str());
    std::fflush(stdout);
}

// "12.3 req/s", "0.84x": a figure with its unit, or "n/a" for a figure that could not be taken.
inline std::string figure(double value, const char* unit, int digits = 1) {
    if (!(value > 0) && value != 0) return "n/a";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f %s", digits, value, unit);
    return buf;
}
inline std::string ratio(double value) {
    if (!(value > 0)) return "n/a";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2fx", value);
    return buf;
}

// The middle value (the mean of the two middle ones for an even count); 0 for none. Benchmarks run
// their phases in interleaved rounds and report the medians, so a slow moment of the host weighs
// on one round of every phase rather than on the whole of one.
inline double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace bench
