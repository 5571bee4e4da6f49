#include "app/autoplay/Steering.h"

#include <algorithm>
#include <cmath>

#include "platform/vehicle/DrivingCommand.h"

namespace app::autoplay {

using namespace engine;

float BearingDegrees(const Transform& from, Vector3 target) {
    Vector3 local = from.WorldToLocal(target);
    return std::atan2(local.x, local.z) * 180.0f / 3.14159265f;
}

Controls SteerToward(const Transform& from, Vector3 target, float fullLockDegrees) {
    float bearing = BearingDegrees(from, target);
    Controls c;
    c.horizontal = std::clamp(bearing / fullLockDegrees, -1.0f, 1.0f);
    // Straight on at full pace; a sharp bend at half, so the turn can catch up.
    c.vertical = std::fabs(bearing) < 45 ? 1.0f : 0.5f;
    return c;
}

void Apply(Controls c) {
    vehicle::DrivingInput::Write({c.horizontal, std::max(0.0f, c.vertical),
                                  std::max(0.0f, -c.vertical), false, c.vertical, c.horizontal});
}

}  // namespace app::autoplay
