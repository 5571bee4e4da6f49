/*
 * Steers along a polyline and picks a speed for the bends ahead. Follow stores the path and works
 * out how sharply it turns at each point; Step then finds the truck on it each frame, aims at a
 * point further on and sets the pedals. Progress only moves forward until the next Follow, so Step
 * must be called regularly as the truck moves. Distances to the path are measured on the ground,
 * ignoring height.
 */
#include "app/autoplay/PathFollower.h"

#include <algorithm>
#include <cmath>

namespace app::autoplay {

using engine::Vector3;

namespace {

float Ground(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// The turn at point i per metre, over a few points either side so a single sharp corner
// (a junction's centre) reads as the bend it is.
float Curvature(const std::vector<Vector3>& p, const std::vector<float>& along, std::size_t i) {
    std::size_t a = i >= 3 ? i - 3 : 0, b = std::min(i + 3, p.size() - 1);
    // The first and last points have no neighbour on one side, so they count as straight.
    if (a == i || b == i) return 0;
    Vector3 u{p[i].x - p[a].x, 0, p[i].z - p[a].z}, v{p[b].x - p[i].x, 0, p[b].z - p[i].z};
    if (u.Magnitude() < 1e-3f || v.Magnitude() < 1e-3f) return 0;
    // Rounding can push the dot product just past 1, where acos gives nan; the clamp prevents
    // that.
    float turn = std::acos(std::clamp(Vector3::Dot(u.Normalized(), v.Normalized()), -1.0f, 1.0f));
    // Half the span is the distance between the middles of the two legs. A right angle (1.57 rad)
    // with points 1 m apart spans 6 m and gives 1.57 / 3 = 0.52 rad per metre.
    return turn / std::max(1.0f, (along[b] - along[a]) * 0.5f);
}

}  // namespace

float BearingTo(const engine::Transform& from, Vector3 target, bool backwards) {
    Vector3 local = from.WorldToLocal(target);
    // Only z is mirrored, so a target behind and to the truck's right still gives a positive
    // angle: local (1, -5) gives about 11 degrees.
    if (backwards) local = {local.x, local.y, -local.z};
    return std::atan2(local.x, local.z) * engine::math::kDegreesPerRadian;
}

void PathFollower::Follow(std::vector<Vector3> path, float arrive) {
    line_ = engine::Polyline(std::move(path));
    arrive_ = arrive;
    progress_ = 0;
    const auto& pts = line_.points();
    const auto& at = line_.distances();
    allowed_.assign(pts.size(), 0);
    // Holds the turn in radians per metre; Step turns it into a speed.
    for (std::size_t i = 0; i < pts.size(); ++i) allowed_[i] = Curvature(pts, at, i);
}

float PathFollower::DistanceFrom(Vector3 p) const {
    const auto& pts = line_.points();
    float best = 1e30f;
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        Vector3 a{pts[i].x, 0, pts[i].z}, b{pts[i + 1].x, 0, pts[i + 1].z};
        Vector3 q{p.x, 0, p.z}, ab = b - a;
        float len2 = Vector3::Dot(ab, ab);
        float t = len2 > 0 ? std::clamp(Vector3::Dot(q - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
        best = std::min(best, Vector3::Distance(q, a + ab * t));
    }
    // An empty path gives 1e30, which a caller's "strayed too far" test sees as off the path.
    return pts.size() == 1 ? Ground(p, pts[0]) : best;
}

bool PathFollower::Locate(Vector3 p, float from, float to, float& along, float& right) const {
    const auto& pts = line_.points();
    const auto& at = line_.distances();
    if (pts.size() < 2) return false;
    float best = 1e30f;
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        // Drops whole segments only, so `along` can lie outside [from, to] by part of a segment.
        // When none is left, the outputs stay unwritten and the result is false.
        if (at[i + 1] < from || at[i] > to) continue;
        Vector3 a{pts[i].x, 0, pts[i].z}, b{pts[i + 1].x, 0, pts[i + 1].z};
        Vector3 q{p.x, 0, p.z}, ab = b - a;
        float len2 = Vector3::Dot(ab, ab);
        if (len2 <= 0) continue;
        float t = std::clamp(Vector3::Dot(q - a, ab) / len2, 0.0f, 1.0f);
        Vector3 foot = a + ab * t;
        float d = Vector3::Distance(q, foot);
        if (d >= best) continue;
        best = d;
        along = at[i] + (at[i + 1] - at[i]) * t;
        Vector3 f = ab.Normalized();
        // The heading turned a quarter to the right: facing +z, right is +x.
        right = Vector3::Dot(q - foot, Vector3{f.z, 0, -f.x});
    }
    return best < 1e30f;
}

Pedals PathFollower::Step(const engine::Transform& truck, float speed, const DrivingStyle& style,
                          float aside, float cap) {
    Pedals pedals;
    const auto& pts = line_.points();
    const auto& along = line_.distances();
    if (pts.empty()) {
        pedals.brake = 1;
        return pedals;
    }
    // Where the truck is along the path: the nearest point a little way on from the last.
    Vector3 at = truck.position();
    // Searching only the next 40 points keeps the truck from jumping to a later stretch where the
    // path passes close to itself.
    std::size_t end = std::min(pts.size(), progress_ + 40);
    float best = 1e30f;
    for (std::size_t i = progress_; i < end; ++i) {
        float d = Ground(pts[i], at);
        if (d < best) {
            best = d;
            progress_ = i;
        }
    }
    float here = along[progress_];
    // At 10 m/s this looks 10 m ahead; the limits take over below 2 and above 18 m/s.
    float ahead = std::clamp(5 + 0.5f * std::fabs(speed), 6.0f, 14.0f);
    Vector3 way = DirectionAt(here + ahead);
    Vector3 aim = PointAt(here + ahead) + Vector3{way.z, 0, -way.x} * aside;
    pedals.steer = std::clamp(BearingTo(truck, aim) / style.fullLock, -1.0f, 1.0f);

    // The fastest speed from which every bend ahead, and the end, can still be braked for.
    float target = style.cruise;
    for (std::size_t i = progress_; i < pts.size(); ++i) {
        // The 2 m taken off makes braking finish a little before the bend.
        float gap = std::max(0.0f, along[i] - here - 2);
        // With the default style, 80 m of braking allows at least 20 m/s, above the cruise of 16,
        // so further bends cannot matter.
        if (gap > 80) break;
        float bend = allowed_[i] > 1e-4f ? std::sqrt(style.sideways / allowed_[i]) : style.cruise;
        bend = std::clamp(bend, style.slowest, style.cruise);
        // From v² = bend² + 2 · slowing · gap: a 3.5 m/s bend 10 m off allows about 7.9 m/s.
        target = std::min(target, std::sqrt(bend * bend + 2 * style.slowing * gap));
    }
    float toEnd = std::max(0.0f, along.back() - here);
    target = std::min(target, std::sqrt(arrive_ * arrive_ + 2 * style.slowing * toEnd));
    // Steering hard at speed tips a tall truck: ease off while the wheel is far over.
    target *= 1 - 0.3f * std::fabs(pedals.steer);
    // Keeps the truck rolling to the end of the path. The cap comes after this floor so that it
    // can still bring the target down to 0.
    target = std::max(target, std::min(style.slowest, arrive_ > 0 ? arrive_ : style.slowest));
    target = std::min(target, cap);
    // Between 0.3 below the target and 0.8 above it neither pedal is pressed, which stops the
    // truck switching between gas and brake.
    if (speed < target - 0.3f)
        pedals.throttle = std::clamp((target - speed) / 2, 0.3f, 1.0f);
    else if (speed > target + 0.8f)
        pedals.brake = std::clamp((speed - target) / 4, 0.2f, 1.0f);
    // Told to stand: held on the brake, not left to roll.
    if (cap < 0.3f && std::fabs(speed) < 1.5f) {
        pedals.throttle = 0;
        pedals.brake = 1;
    }
    return pedals;
}

}  // namespace app::autoplay
