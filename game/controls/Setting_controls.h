#pragma once
// A steering selector that remembers the choice in the preferences and re-applies it when it
// starts.
#include <string_view>
#include <vector>

#include "game/controls/DrivingMode.h"
#include "platform/engine/Engine.h"

namespace trundlo {

class Setting_controls : public engine::Component {
  public:
    engine::Ref<engine::Button> steerButton, TouchButton, gyroButton;
    engine::Ref<engine::Button> joystickButton;
    std::vector<engine::Ref<engine::Node>> SelectedImage;  // by DrivingMode value
    static constexpr std::string_view DrivingModeKey = "DrivingMode";
    DrivingMode currentDrivingMode = DrivingMode::Touch;

    void Start() override;
    void ChangeDrivingMode(DrivingMode newMode);

  private:
    void LoadDrivingMode();
    void HideOtherButtons(DrivingMode selectedMode);
    void ApplyDrivingMode(DrivingMode mode);
};

}  // namespace trundlo
