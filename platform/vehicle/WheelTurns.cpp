/*
 * Adds up the distance a car has rolled and writes spin, steering and brake light to its shapes.
 * Write gathers the shapes when there are none or one is gone, and returns early when nothing has
 * changed since the last writing.
 */
#include "platform/vehicle/WheelTurns.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Node.h"
#include "platform/vehicle/CarController.h"

namespace vehicle {

using namespace engine;

namespace {

constexpr float kMaxSteerDegrees = 32;  // front wheels at full lock

// A car's own shapes: a car carried on it (a trailer of its own) moves its own.
void CollectFrom(Node* node, const Node* root, std::vector<Ref<MeshShape>>& out) {
    if (node != root && node->Get<CarController>()) return;
    for (MeshShape* s : node->GetAll<MeshShape>())
        if (s->look.part == ShapePart::Wheel || s->look.glow == Glow::Brake) out.emplace_back(s);
    for (Node* child : node->children()) CollectFrom(child, root, out);
}

}  // namespace

void WheelTurns::Collect(const CarController& car) {
    shapes_.clear();
    CollectFrom(car.node(), car.node(), shapes_);
}

void WheelTurns::Write(const CarController& car, float dt) {
    float rolled = car.speed * dt;
    rolled_ += rolled;
    // Found again when the model was built after the car, or lost a part.
    bool found = false;
    if (shapes_.empty() ||
        std::any_of(shapes_.begin(), shapes_.end(), [](const Ref<MeshShape>& s) { return !s; })) {
        Collect(car);
        found = true;
    }
    // Rolling against the drive direction also lights the lamps; the margin of 0.1 ignores a near
    // standstill.
    bool braking = car.Brake() > 0.05f || car.speed * car.DriveDirection() < -0.1f;
    float steer = car.Steer();
    // Newly found shapes must be written even at a standstill, as they hold nothing from earlier
    // calls.
    if (written_ && !found && rolled == 0 && steer == steer_ && braking == braking_) return;
    written_ = true;
    steer_ = steer;
    braking_ = braking;
    const Transform& body = car.transform();
    for (const Ref<MeshShape>& ref : shapes_) {
        MeshShape& shape = *ref;
        ShapeMotion& m = shape.motion;
        m.frame = car.node();
        if (shape.look.glow == Glow::Brake) m.lit = braking;
        if (shape.look.part != ShapePart::Wheel) continue;
        const Transform& t = shape.transform();
        Vector3 scale = t.worldScale();
        float radius = std::max(0.1f, shape.size.x * scale.x / 2);
        m.spins = true;
        // Distance over radius is the angle in radians: 1 m on a 0.5 m radius is 2 radians, about
        // 114.6 degrees. Rolling back gives a negative angle.
        m.spinDegrees = std::fmod(rolled_ / radius * math::kDegreesPerRadian, 360.0f);
        Vector3 hub = t.position() + t.rotation() * Vector3::Scale(scale, shape.offset);
        // A hub over 0.5 ahead of the car's origin, in the car's own space, counts as a front
        // wheel.
        m.steers = body.WorldToLocal(hub).z > 0.5f;
        m.steerDegrees = steer * kMaxSteerDegrees;
    }
}

}  // namespace vehicle
