#pragma once
// What a straight line meets first among the solid things that stand still: boxes, spheres
// and triangle meshes with no body to move them (scenery, roads, the ground, hills). Moving
// bodies (vehicles, walkers) and trigger volumes are passed over, so a camera following one
// asks what stands between it and what it follows; what stops sight only (a tree's crown)
// counts. Both driving models see the same answer:
// the colliders are asked, not a physics backend.
#include <optional>

#include "platform/engine/Math.h"

namespace engine {

class Collider;

struct SolidHit {
    float fraction = 1;  // of the way from `from` to `to`, 0 to 1
    Vector3 point;
    const Collider* collider = nullptr;
};

// The first still solid the segment enters on its way from `from` to `to`. A solid the segment
// starts inside is not met (there is no way out of it along the line).
std::optional<SolidHit> FirstSolidHit(Vector3 from, Vector3 to);

}  // namespace engine
