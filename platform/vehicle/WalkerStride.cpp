/*
 * Swings a walker's limbs by the level distance it really moved, not by its command, so a blocked
 * walker's limbs settle. Write keeps the last position, phase and eased pace between calls, and
 * gathers the limbs afresh when one is gone.
 */
#include "platform/vehicle/WalkerStride.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Node.h"
#include "platform/vehicle/Walker.h"

namespace vehicle {

using namespace engine;

namespace {

constexpr float kLimbSwingDegrees = 35;

bool IsLimb(ShapePart part) {
    return part == ShapePart::LeftArm || part == ShapePart::RightArm ||
           part == ShapePart::LeftLeg || part == ShapePart::RightLeg;
}

void CollectFrom(Node* node, const Node* root, std::vector<Ref<MeshShape>>& out) {
    // Another walker below this one keeps its own limbs.
    if (node != root && node->Get<Walker>()) return;
    for (MeshShape* s : node->GetAll<MeshShape>())
        if (IsLimb(s->look.part)) out.emplace_back(s);
    for (Node* child : node->children()) CollectFrom(child, root, out);
}

}  // namespace

void WalkerStride::Write(const Walker& walker, float dt) {
    Vector3 at = walker.transform().position();
    Vector3 moved = at - last_;
    moved.y = 0;
    // The first call has no earlier position to measure from.
    float step = started_ ? moved.Magnitude() : 0;
    started_ = true;
    last_ = at;
    // 1.4 m is one full cycle: 0.35 m adds a quarter, where the sine peaks.
    phase_ += step / 1.4f * 6.2831853f;
    float pace = dt > 0 ? math::Clamp01(step / dt / std::max(0.1f, walker.walkSpeed)) : 0;
    // At 0.05 s this closes 40% of the difference; the clamp prevents overshoot.
    pace_ += (pace - pace_) * math::Clamp01(dt * 8);

    if (limbs_.empty() ||
        std::any_of(limbs_.begin(), limbs_.end(), [](const Ref<MeshShape>& s) { return !s; })) {
        limbs_.clear();
        CollectFrom(walker.node(), walker.node(), limbs_);
    }
    for (const Ref<MeshShape>& ref : limbs_) {
        MeshShape& shape = *ref;
        ShapePart part = shape.look.part;
        bool left = part == ShapePart::LeftArm || part == ShapePart::LeftLeg;
        bool leg = part == ShapePart::LeftLeg || part == ShapePart::RightLeg;
        // Left leg and right arm get +1, the other two -1.
        float side = left ? 1.0f : -1.0f, limb = leg ? 1.0f : -1.0f;
        shape.motion.frame = walker.node();
        shape.motion.swings = true;
        shape.motion.swingDegrees = std::sin(phase_) * kLimbSwingDegrees * pace_ * side * limb;
    }
}

}  // namespace vehicle
