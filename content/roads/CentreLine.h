#pragma once
// A road's centre-line sampled along its curve: the smooth path the road mesh, the route
// graph and the level map all follow.
#include <vector>

#include "content/roads/RoadLayout.h"

namespace content {

struct RoadSample {
    engine::Vector3 position;
    engine::Vector3 forward;  // along the road, level (no height)
    float width = 0;
    float distance = 0;  // metres from the road's first point
    engine::Vector3 right() const { return {forward.z, 0, -forward.x}; }
};

// Samples about every `step` metres through every point of the road (and on each point).
std::vector<RoadSample> SampleCentreLine(const RoadSpec& road, float step = 2);

// The length of a sampled line.
float LineLength(const std::vector<RoadSample>& line);

// The point of `line` nearest to `p` on the ground (heights ignored), with its interpolated
// width; `distance` is how far from `p` it lies.
struct NearestOnLine {
    engine::Vector3 point;
    float width = 0;
    float distance = 1e30f;
    std::size_t segment = 0;
    // Past either end, how far beyond it `p` lies along the road, and how far to the side:
    // a road ends square, not round.
    float beyond = 0, across = 0;
    // Metres from `p` to the carriageway's edge; 0 or less on it.
    float offRoad() const;
};
NearestOnLine NearestPoint(const std::vector<RoadSample>& line, engine::Vector3 p);
// The same, once `segment` is known to hold the nearest point; and that segment's distance.
NearestOnLine NearestAtSegment(const std::vector<RoadSample>& line, std::size_t segment,
                               engine::Vector3 p);
float SegmentDistance(const std::vector<RoadSample>& line, std::size_t segment, engine::Vector3 p);

}  // namespace content
