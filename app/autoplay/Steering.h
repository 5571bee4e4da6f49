#pragma once
// A simple steering controller: turn toward a point on the ground, ease off when it lies far
// to the side, and write the result as the player's driving command for the next frame (a bot
// that stops writing lets go of everything).
#include "platform/engine/Engine.h"

namespace app::autoplay {

// A walker turns on the spot, so it may aim hard: full turn at this bearing.
inline constexpr float kWalkerFullLock = 30;

struct Controls {
    float horizontal = 0;  // -1 left .. 1 right
    float vertical = 0;    // -1 back .. 1 forward
};

// `fullLockDegrees`: the bearing at which the steering is turned all the way.
Controls SteerToward(const engine::Transform& from, engine::Vector3 target, float fullLockDegrees);
// The signed bearing of `target` from the heading of `from`, in degrees (positive: right).
float BearingDegrees(const engine::Transform& from, engine::Vector3 target);
// Writes `c` for the walker (walk and turn) and the truck (steering, gas, or brake backwards).
void Apply(Controls c);

}  // namespace app::autoplay
