/*
 * Sorts a run of frame times to pick percentiles and formats the result as one line; an empty run
 * leaves every figure zero.
 */
#include "app/desktop/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace desktop {

FrameStats FrameStats::Of(std::vector<double> ms) {
    FrameStats s;
    s.frames = static_cast<int>(ms.size());
    if (ms.empty()) return s;
    std::sort(ms.begin(), ms.end());
    auto rank = [&](double p) {
        // Ranks count from 1: with 4 samples p99 gives ceil(3.96) = 4, so index 3, the largest.
        // The clamp keeps the index inside the vector.
        auto k = static_cast<std::size_t>(std::ceil(p / 100.0 * static_cast<double>(ms.size())));
        return ms[std::clamp<std::size_t>(k, 1, ms.size()) - 1];
    };
    s.p50 = rank(50);
    s.p90 = rank(90);
    s.p99 = rank(99);
    s.max = ms.back();
    s.mean = std::accumulate(ms.begin(), ms.end(), 0.0) / static_cast<double>(ms.size());
    return s;
}

std::string FrameStats::Summary() const {
    char buf[200];
    std::snprintf(buf, sizeof buf,
                  "frames %d  p50 %.3f ms  p90 %.3f ms  p99 %.3f ms  max %.3f ms  mean %.3f ms",
                  frames, p50, p90, p99, max, mean);
    return buf;
}

}  // namespace desktop
