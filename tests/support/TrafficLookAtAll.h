#pragma once
// The car ahead and the room behind found by looking at every other car: what the ordered
// look-up must agree with, and the cost it is measured against.
#include <algorithm>
#include <vector>

#include "game/gameplay/TrafficFlow.h"
#include "game/gameplay/TrafficOrder.h"

namespace testing_support {

// The nearest car of the lane at or beyond car `i` (the first of equals), and the nearest behind.
inline trundlo::TrafficNeighbours LookAtAll(const std::vector<trundlo::TrafficCar>& cars,
                                            std::size_t i) {
    trundlo::TrafficNeighbours out;
    for (std::size_t j = 0; j < cars.size(); ++j) {
        if (i == j || cars[j].lane != cars[i].lane) continue;
        float d = cars[j].along - cars[i].along - trundlo::TrafficFlow::kCarLength;
        if (cars[j].along >= cars[i].along && d < out.gap) {
            out.gap = d;
            out.ahead = static_cast<int>(j);
        }
        if (cars[j].along < cars[i].along)
            out.behind = std::min(out.behind,
                                  cars[i].along - cars[j].along - trundlo::TrafficFlow::kCarLength);
    }
    return out;
}

}  // namespace testing_support
