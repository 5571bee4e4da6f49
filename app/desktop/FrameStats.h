#pragma once
// Percentiles of a run of frame times.
#include <string>
#include <vector>

namespace desktop {

struct FrameStats {
    double p50 = 0, p90 = 0, p99 = 0, max = 0, mean = 0;
    int frames = 0;
    // Nearest-rank percentiles of the samples (milliseconds).
    static FrameStats Of(std::vector<double> millis);
    std::string Summary() const;
};

}  // namespace desktop
