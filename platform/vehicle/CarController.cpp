#include "platform/vehicle/CarController.h"

#include <algorithm>

#include "platform/engine/Input.h"
#include "platform/engine/Node.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Time.h"
#include "platform/vehicle/KinematicDrivingModel.h"

namespace vehicle {

CarController::CarController() : model_(std::make_unique<KinematicDrivingModel>()) {}

void CarController::StartEngine() {
    engineRunning = true;
}

void CarController::KillEngine() {
    engineRunning = false;
    throttleInput = 0;
}

void CarController::ChangeGear(int gear) {
    switch (gear) {
        case 0:
            gear_ = Gear::Forward;
            break;
        case 1:
            gear_ = Gear::Neutral;
            break;
        case 2:
            gear_ = Gear::Reverse;
            break;
        default:
            break;  // not a gear of this box
    }
}

float CarController::Throttle() const {
    float axis = useAxisInput ? std::max(0.0f, engine::Input::Axis("Vertical")) : 0.0f;
    return engineRunning ? std::clamp(std::max(axis, throttleInput), 0.0f, 1.0f) : 0.0f;
}

float CarController::Brake() const {
    float axis = useAxisInput ? std::max(0.0f, -engine::Input::Axis("Vertical")) : 0.0f;
    return std::clamp(std::max(axis, brakeInput), 0.0f, 1.0f);
}

float CarController::Steer() const {
    float axis = useAxisInput ? engine::Input::Axis("Horizontal") : 0.0f;
    return std::clamp(axis + steerInput, -1.0f, 1.0f);
}

void CarController::PhysicsStep() {
    auto* body = node()->Get<engine::Rigidbody>();
    if (body && !body->followsPhysics) {
        speed = 0;
        return;
    }
    if (model_) model_->Step(*this, transform(), body, engine::Time::PhysicsDelta());
}

void CarController::AfterUpdate() {
    wheels_.Write(*this, engine::Time::Delta());
}

void CarController::OnDeactivated() {
    speed = 0;
    if (auto* body = node()->Get<engine::Rigidbody>()) {
        body->velocity = {};
        body->angularVelocity = {};
    }
}

const char* ToString(Gear gear) {
    switch (gear) {
        case Gear::Forward:
            return "D";
        case Gear::Neutral:
            return "N";
        case Gear::Reverse:
            return "R";
    }
    return "?";
}

}  // namespace vehicle
