#include "platform/vehicle/Walker.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Time.h"

namespace vehicle {

void Walker::FixedUpdate() {
    float forward = engine::Input::GetAxis("Vertical");
    float turn = engine::Input::GetAxis("Horizontal");
    engine::Vector3 velocity = transform().forward() * (forward * walkSpeed);
    engine::Vector3 spin{0, turn * turnSpeed, 0};
    if (auto* body = gameObject()->GetComponent<engine::Rigidbody>()) {
        body->velocity = velocity;
        body->angularVelocity = spin;
    } else {
        float dt = engine::Time::fixedDeltaTime();
        transform().SetPosition(transform().position() + velocity * dt);
        transform().SetRotation(engine::Quaternion::Euler(spin * dt) * transform().rotation());
    }
}

void Walker::OnDisable() {
    if (auto* body = gameObject()->GetComponent<engine::Rigidbody>()) {
        body->velocity = {};
        body->angularVelocity = {};
    }
}

}  // namespace vehicle
