/*
 * Shows the on-screen control set for the chosen steering mode and turns its state into a driving
 * command every frame. The mode decides only where steering comes from; gas and brake are read the
 * same way in all of them.
 */
#include "platform/vehicle/MobileSteeringControls.h"

#include "platform/engine/Input.h"
#include "platform/engine/Node.h"
#include "platform/vehicle/JoystickControl.h"
#include "platform/vehicle/SteeringWheelControl.h"

namespace vehicle {

namespace {

void Show(engine::Node* o, bool on) {
    if (o) o->Activate(on);
}

// An empty reference gives a null node, which Show skips, so a layout may leave a control out.
template <class T>
engine::Node* NodeOf(const engine::Ref<T>& c) {
    return c ? c->node() : nullptr;
}

}  // namespace

void MobileSteeringControls::OnActivated() {
    ShowSet(VehicleSettings::mobileController);
}

void MobileSteeringControls::ShowSet(MobileController mode) {
    // Command picks its steering source by this value, so the control shown and the one read
    // change together.
    shown_ = mode;
    Show(touchButtons.get(), mode == MobileController::TouchScreen);
    Show(NodeOf(steeringWheel), mode == MobileController::SteeringWheel);
    Show(NodeOf(joystick), mode == MobileController::Joystick);
    Show(gyroHint.get(), mode == MobileController::Gyro);
}

DrivingCommand MobileSteeringControls::Command() const {
    DrivingCommand c;
    switch (shown_) {
        case MobileController::TouchScreen:
            // Both arrows held cancel out to 0.
            c.steer = (rightHeld ? 1.0f : 0.0f) - (leftHeld ? 1.0f : 0.0f);
            break;
        case MobileController::SteeringWheel:
            c.steer = steeringWheel ? steeringWheel->turn() : 0.0f;
            break;
        case MobileController::Joystick:
            c.steer = joystick ? joystick->stick().x : 0.0f;
            break;
        case MobileController::Gyro:
            // Tilt times sensitivity may pass full lock; the clamp on return limits it to -1..1.
            c.steer = engine::Input::acceleration().x * gyroSensitivity;
            break;
    }
    c.throttle = gasHeld ? 1.0f : 0.0f;
    c.brake = brakeHeld ? 1.0f : 0.0f;
    return c.Clamped();
}

void MobileSteeringControls::Update() {
    // The setting may change at any time (the settings panel); the controls follow it.
    ShowSet(VehicleSettings::mobileController);
    // A written command lasts one frame, so a pedal held down has to be written again each time.
    DrivingInput::Write(Command());
}

}  // namespace vehicle
