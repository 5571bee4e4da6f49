#pragma once
// Follows a path on the ground as a driver would: looks a little ahead along it and steers for
// that point, and keeps to a speed the bends ahead allow, braking in time for them.
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Polyline.h"
#include "platform/engine/Transform.h"

namespace app::autoplay {

struct Pedals {
    float steer = 0;     // -1 left .. 1 right
    float throttle = 0;  // 0..1
    float brake = 0;     // 0..1
};

struct DrivingStyle {
    float cruise = 16;      // m/s on the straight
    float slowest = 3.5f;   // m/s in the tightest bend
    float sideways = 1.6f;  // m/s² of cornering the truck is allowed
    float slowing = 2.5f;   // m/s² of braking it plans with
    float fullLock = 12;    // degrees off the heading at which the wheel is turned all the way
};

class PathFollower {
  public:
    // `arrive`: the speed to have at the end of the path.
    void Follow(std::vector<engine::Vector3> path, float arrive);
    bool empty() const { return line_.empty(); }
    float length() const { return line_.length(); }
    // Metres from `p` to the path.
    float DistanceFrom(engine::Vector3 p) const;
    // The pedals and wheel for a truck at `truck` moving at `speed` (m/s along its heading).
    // `aside`: metres right of the path to keep to; `cap`: a speed not to go over.
    Pedals Step(const engine::Transform& truck, float speed, const DrivingStyle& style,
                float aside = 0, float cap = 1e9f);

    // Metres along the path to where the truck was last found.
    float here() const { return line_.empty() ? 0 : line_.distances()[progress_]; }
    engine::Vector3 PointAt(float distance) const { return line_.PointAt(distance); }
    // The path's level heading at `distance`.
    engine::Vector3 DirectionAt(float distance) const { return line_.DirectionAt(distance); }
    // Where `p` lies by the stretch [from, to] of the path: metres along it and to its right
    // (negative: left). False when the path is empty.
    bool Locate(engine::Vector3 p, float from, float to, float& along, float& right) const;

  private:
    engine::Polyline line_;
    std::vector<float> allowed_;  // the bend's speed at each point
    float arrive_ = 0;
    std::size_t progress_ = 0;
};

// The signed angle in degrees from the heading of `from` to `target` on the ground (positive:
// right); `backwards` measures from the tail, for reversing.
float BearingTo(const engine::Transform& from, engine::Vector3 target, bool backwards = false);

}  // namespace app::autoplay
