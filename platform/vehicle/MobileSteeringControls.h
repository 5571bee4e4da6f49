#pragma once
// The on-screen driving controls. Which steering set is shown follows the kit's mobile
// steering mode (VehicleSettings): touch arrows, tilt, a steering wheel dragged round, or a
// joystick. The pedals are shared. While live it writes the player's driving command every
// frame from what is held.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/vehicle/DrivingCommand.h"
#include "platform/vehicle/VehicleSettings.h"

namespace engine {
class Node;
}

namespace vehicle {

class JoystickControl;
class SteeringWheelControl;

class MobileSteeringControls : public engine::Component {
  public:
    engine::Ref<engine::Node> touchButtons;  // left and right arrows
    engine::Ref<SteeringWheelControl> steeringWheel;
    engine::Ref<JoystickControl> joystick;
    engine::Ref<engine::Node> gyroHint;

    // Held state of the pedals and arrows (their hold controls set it).
    bool gasHeld = false, brakeHeld = false, leftHeld = false, rightHeld = false;
    float gyroSensitivity = 2;

    MobileController shownMode() const { return shown_; }
    // What the shown controls ask for now.
    DrivingCommand Command() const;

    void OnActivated() override;
    void Update() override;
    std::string TypeName() const override { return "MobileSteeringControls"; }

  private:
    void ShowSet(MobileController mode);
    MobileController shown_ = MobileController::TouchScreen;
};

}  // namespace vehicle
