/*
 * Turns the current driving command into motion at each physics step, then lets the stride read
 * the distance really covered once the frame's updates are done.
 */
#include "platform/vehicle/Walker.h"

#include "platform/engine/Node.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Time.h"
#include "platform/vehicle/DrivingCommand.h"

namespace vehicle {

void Walker::PhysicsStep() {
    const DrivingCommand& command = DrivingInput::Current();
    float forward = command.walk;
    float turn = command.turn;
    engine::Vector3 velocity = transform().forward() * (forward * walkSpeed);
    engine::Vector3 spin{0, turn * turnSpeed, 0};
    if (auto* body = node()->Get<engine::MovingBody>()) {
        body->velocity = velocity;
        body->angularVelocity = spin;
    } else {
        // Without a body the pose is advanced here at the same speeds: 120 degrees per second over
        // 0.02 s turns 2.4 degrees.
        float dt = engine::Time::PhysicsDelta();
        transform().SetPosition(transform().position() + velocity * dt);
        transform().SetRotation(engine::Quaternion::FromAngles(spin * dt) * transform().rotation());
    }
}

void Walker::AfterUpdate() {
    stride_.Write(*this, engine::Time::Delta());
}

void Walker::OnDeactivated() {
    // Clears the last velocities written, or the body could glide on.
    if (auto* body = node()->Get<engine::MovingBody>()) {
        body->velocity = {};
        body->angularVelocity = {};
    }
}

}  // namespace vehicle
