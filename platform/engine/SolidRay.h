#pragma once
// What a straight line meets first among the solid things that stand still: boxes, spheres
// and triangle meshes with no body to move them (scenery, roads, the ground, hills). Moving
// bodies (vehicles, walkers) and trigger volumes are passed over, so a camera following one
// asks what stands between it and what it follows; what stops sight only (a tree's crown)
// counts. Both driving models see the same answer:
// the colliders are asked, not a physics backend.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Ref.h"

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

// The still solids round a region that moves a little each frame (a camera's), gathered from all
// of a level's colliders only when the region leaves the box they were gathered for or a
// collider comes or goes: the lines asked each frame then pass a few, not thousands. A still
// solid moved into the box after it was gathered is met from the next gathering on.
class SolidsNearby {
  public:
    // Lines asked from now on lie within `region`.
    void Cover(const Bounds& region);
    // FirstSolidHit among those gathered.
    std::optional<SolidHit> FirstHit(Vector3 from, Vector3 to) const;
    std::size_t gathered() const { return near_.size(); }

    float margin = 30;  // metres the gathering reaches past the region it was asked for

  private:
    std::vector<Ref<Collider>> near_;
    Bounds box_{};
    uint64_t version_ = 0;
};

}  // namespace engine
