/*
 * Pedals and steering are read on demand: PhysicsStep hands the car to the driving model, which is
 * expected to call back for throttle, brake and steer, and each of those merges the command
 * afresh. The model keeps its result in `speed`, so the controller and model share that one value
 * between steps. Wheel visuals run apart from this, once a frame in AfterUpdate.
 */
#include "platform/vehicle/CarController.h"

#include "platform/engine/Node.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Time.h"
#include "platform/vehicle/KinematicDrivingModel.h"

namespace vehicle {

CarController::CarController() : model_(std::make_unique<KinematicDrivingModel>()) {}

void CarController::StartEngine() {
    engineRunning = true;
}

// Clearing the throttle in `command` keeps a leftover pedal value from driving the car off at the
// next start.
void CarController::KillEngine() {
    engineRunning = false;
    command.throttle = 0;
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

// Clamping comes before the merge because the merge picks by magnitude: a raw steer of 3 would
// beat the player's -1 and leave the range.
DrivingCommand CarController::Command() const {
    DrivingCommand own = command.Clamped();
    return playerDriven ? own.MergedWith(DrivingInput::Current()) : own;
}

float CarController::Throttle() const {
    return engineRunning ? Command().throttle : 0.0f;
}

float CarController::Brake() const {
    DrivingCommand c = Command();
    return c.handbrake ? 1.0f : c.brake;
}

float CarController::Steer() const {
    return Command().steer;
}

void CarController::PhysicsStep() {
    auto* body = node()->Get<engine::MovingBody>();
    // The model is skipped here, so `speed` would otherwise keep its last value and carry on from
    // it later.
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
    if (auto* body = node()->Get<engine::MovingBody>()) {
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
