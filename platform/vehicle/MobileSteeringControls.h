#pragma once
// The on-screen driving controls. Which steering set is shown follows the kit's mobile
// steering mode (VehicleSettings): touch buttons, tilt, or a steering wheel. Pedals are shared.
// Front ends and tests press the controls through the Press/Release calls.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/VehicleSettings.h"

namespace engine {
class Node;
}

namespace vehicle {

class MobileSteeringControls : public engine::Component {
  public:
    engine::Ref<engine::Node> touchButtons;  // left and right arrows
    engine::Ref<engine::Node> steeringWheel;
    engine::Ref<engine::Node> gyroHint;
    engine::Ref<CarController> car;  // when empty, the first active car controller

    // Held state of the on-screen controls.
    bool gasHeld = false, brakeHeld = false, leftHeld = false, rightHeld = false;
    float wheelAngle = 0;  // -1..1, the steering wheel's turn
    float gyroSensitivity = 2;

    MobileController shownMode() const { return shown_; }

    void OnActivated() override;
    void Update() override;
    std::string TypeName() const override { return "MobileSteeringControls"; }

  private:
    void ShowSet(MobileController mode);
    MobileController shown_ = MobileController::TouchScreen;
};

}  // namespace vehicle
