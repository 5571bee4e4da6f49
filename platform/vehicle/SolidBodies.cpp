/*
 * Decides whether a planned car pose would hit another body's solid box, working on flat
 * footprints. RunsIntoBody gets its own footprint now and at the planned pose from FootprintAt,
 * passes over boxes that are not solid, live and on another body, or that miss it in height, then
 * compares the gaps.
 */
#include "platform/vehicle/SolidBodies.h"

#include <cmath>

#include "platform/engine/Node.h"

namespace vehicle {

using engine::GroundBox;
using engine::Vector3;

GroundBox FootprintAt(const engine::BoxCollider& box, Vector3 position,
                      engine::Quaternion rotation) {
    Vector3 scale = box.node()->transform().worldScale();
    Vector3 half = Vector3::Scale(box.size, scale) * 0.5f;
    Vector3 f = rotation * Vector3::Forward();
    Vector3 level = Vector3{f.x, 0, f.z}.Normalized();
    // A box pointing straight up has no level heading, so forward stands in. The absolute values
    // keep a mirrored scale from giving negative half sizes.
    return {position + rotation * Vector3::Scale(box.center, scale),
            level.Magnitude() > 0 ? level : Vector3::Forward(), std::fabs(half.z),
            std::fabs(half.x)};
}

bool RunsIntoBody(const engine::BoxCollider& own, Vector3 position, engine::Quaternion rotation) {
    const engine::MovingBody* mine = own.attachedMovingBody();
    const engine::Transform& t = own.node()->transform();
    GroundBox now = FootprintAt(own, t.position(), t.rotation());
    GroundBox next = FootprintAt(own, position, rotation);
    const engine::Bounds& height = own.cachedBounds();
    for (engine::Collider* c : engine::Physics::colliders()) {
        auto* box = dynamic_cast<engine::BoxCollider*>(c);
        if (!box || box == &own || box->isTrigger || !box->isLive() || box->destroyRequested())
            continue;
        const engine::MovingBody* body = box->attachedMovingBody();
        if (!body || body == mine) continue;
        const engine::Bounds& b = box->cachedBounds();
        if (b.min.y > height.max.y || b.max.y < height.min.y) continue;  // above or below
        const engine::Transform& bt = box->node()->transform();
        GroundBox other = FootprintAt(*box, bt.position(), bt.rotation());
        float after = next.Gap(other);
        // A negative gap is an overlap. Going from -0.2 to -0.1 passes, so a car can back out;
        // -0.2 to -0.3, or no change, blocks.
        if (after < 0 && after <= now.Gap(other)) return true;
    }
    return false;
}

}  // namespace vehicle
