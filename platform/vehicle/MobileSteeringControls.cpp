/*
 * Shows the on-screen control set matching the current setting and, on each update, turns its held
 * buttons, wheel angle or device tilt into the car's inputs.
 */
#include "platform/vehicle/MobileSteeringControls.h"

#include <algorithm>

#include "platform/engine/Input.h"
#include "platform/engine/Node.h"
#include "platform/engine/World.h"

namespace vehicle {

namespace {

void Show(const engine::Ref<engine::Node>& o, bool on) {
    if (auto* g = o.get()) g->Activate(on);
}

}  // namespace

void MobileSteeringControls::OnActivated() {
    ShowSet(VehicleSettings::mobileController);
}

void MobileSteeringControls::ShowSet(MobileController mode) {
    shown_ = mode;
    // The joystick mode has no set of its own here and shares the touch buttons.
    Show(touchButtons, mode == MobileController::TouchScreen || mode == MobileController::Joystick);
    Show(steeringWheel, mode == MobileController::SteeringWheel);
    Show(gyroHint, mode == MobileController::Gyro);
}

void MobileSteeringControls::Update() {
    // The setting may change at any time (the settings panel); the controls follow it.
    ShowSet(VehicleSettings::mobileController);

    CarController* target = car.get();
    if (!target) target = engine::World::Get().FindFirst<CarController>();
    if (!target) return;

    float steer = 0;
    switch (shown_) {
        case MobileController::TouchScreen:
        case MobileController::Joystick:
            // Holding both arrows cancels to straight ahead.
            steer = (rightHeld ? 1.0f : 0.0f) - (leftHeld ? 1.0f : 0.0f);
            break;
        case MobileController::SteeringWheel:
            steer = wheelAngle;
            break;
        case MobileController::Gyro:
            steer = engine::Input::acceleration().x * gyroSensitivity;
            break;
    }
    // All three inputs are overwritten on every update, so a value set elsewhere lasts only until
    // the next one. The clamp matters for tilt, which the sensitivity can push past full lock.
    target->steerInput = std::clamp(steer, -1.0f, 1.0f);
    target->throttleInput = gasHeld ? 1.0f : 0.0f;
    target->brakeInput = brakeHeld ? 1.0f : 0.0f;
}

}  // namespace vehicle
