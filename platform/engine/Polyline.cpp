/*
 * Sums the ground distances between points once, ignoring height, then finds positions by
 * searching that table and headings by comparing two positions.
 */
#include "platform/engine/Polyline.h"

#include <algorithm>
#include <cmath>

namespace engine {

Polyline::Polyline(std::vector<Vector3> points) : points_(std::move(points)) {
    distances_.assign(points_.size(), 0);
    for (std::size_t i = 1; i < points_.size(); ++i)
        distances_[i] = distances_[i - 1] + std::hypot(points_[i].x - points_[i - 1].x,
                                                       points_[i].z - points_[i - 1].z);
}

Vector3 Polyline::PointAt(float distance) const {
    if (points_.empty()) return {};
    if (distance >= distances_.back()) return points_.back();
    auto it = std::upper_bound(distances_.begin(), distances_.end(), distance);
    // The first point strictly beyond distance: with points at 0, 10 and 30, distance 15 gives i =
    // 2 and t = 5 / 20 = 0.25.
    std::size_t i = static_cast<std::size_t>(it - distances_.begin());
    if (i == 0) return points_.front();
    float span = distances_[i] - distances_[i - 1];
    float t = span > 0 ? (distance - distances_[i - 1]) / span : 0;
    return Vector3::Lerp(points_[i - 1], points_[i], t);
}

Vector3 Polyline::DirectionAt(float distance) const {
    // Near an end PointAt holds one sample there, so the heading spans less than two metres.
    Vector3 a = PointAt(distance - 1), b = PointAt(distance + 1);
    Vector3 d{b.x - a.x, 0, b.z - a.z};
    return d.Magnitude() > 1e-4f ? d.Normalized() : Vector3{0, 0, 1};
}

}  // namespace engine
