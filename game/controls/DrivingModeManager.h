#pragma once
// A steering selector that applies the choice for this app run without remembering it.
#include "game/controls/DrivingMode.h"
#include "platform/engine/Engine.h"

namespace trundlo {

class DrivingModeManager : public engine::Component {
  public:
    engine::Ref<engine::Button> steerButton, TouchButton, gyroButton;
    engine::Ref<engine::Button> joystickButton;
    DrivingMode currentDrivingMode = DrivingMode::Touch;

    void Start() override;
    void ChangeDrivingMode(DrivingMode newMode);

  private:
    void ApplyDrivingMode(DrivingMode mode);
};

}  // namespace trundlo
