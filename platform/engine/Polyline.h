#pragma once
// A line of points on the ground walked by distance: metres along it to each point, the point
// at a distance and the level heading there. What a car on its lane and a driver on its path
// both ask of the line they follow.
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

class Polyline {
  public:
    Polyline() = default;
    explicit Polyline(std::vector<Vector3> points);

    const std::vector<Vector3>& points() const { return points_; }
    // Metres along the line, on the ground, to each point.
    const std::vector<float>& distances() const { return distances_; }
    bool empty() const { return points_.empty(); }
    float length() const { return distances_.empty() ? 0 : distances_.back(); }

    // The point `distance` metres along, held at the ends; the origin for an empty line.
    Vector3 PointAt(float distance) const;
    // The level heading at `distance`, over two metres about it; straight ahead (+z) where
    // the line gives none.
    Vector3 DirectionAt(float distance) const;

  private:
    std::vector<Vector3> points_;
    std::vector<float> distances_;
};

}  // namespace engine
