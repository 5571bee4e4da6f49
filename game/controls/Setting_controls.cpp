#include "game/controls/Setting_controls.h"

namespace trundlo {

using namespace engine;

void Setting_controls::Start() {
    LoadDrivingMode();
    Ref<Setting_controls> self(this);
    AddDrivingModeListeners(steerButton.get(), TouchButton.get(), gyroButton.get(),
                            [self](DrivingMode m) {
                                if (self) self->ChangeDrivingMode(m);
                            });
    ApplyDrivingMode(currentDrivingMode);
}

void Setting_controls::LoadDrivingMode() {
    int stored = PlayerPrefs::HasKey(DrivingModeKey) ? PlayerPrefs::GetInt(DrivingModeKey)
                                                     : static_cast<int>(DrivingMode::Touch);
    currentDrivingMode = static_cast<DrivingMode>(stored);
    HideOtherButtons(currentDrivingMode);
}

void Setting_controls::ChangeDrivingMode(DrivingMode newMode) {
    currentDrivingMode = newMode;
    PlayerPrefs::SetInt(DrivingModeKey, static_cast<int>(newMode));
    PlayerPrefs::Save();
    HideOtherButtons(newMode);
    ApplyDrivingMode(newMode);
    Debug::Log("Driving mode changed to: " + DrivingModeName(newMode));
}

void Setting_controls::HideOtherButtons(DrivingMode selectedMode) {
    int index = static_cast<int>(selectedMode);
    if (!ToMobileController(selectedMode)) return;
    for (auto& mark : SelectedImage)
        if (mark) mark->SetActive(false);
    if (index < static_cast<int>(SelectedImage.size()) && SelectedImage[index])
        SelectedImage[index]->SetActive(true);
}

void Setting_controls::ApplyDrivingMode(DrivingMode mode) {
    if (auto kit = ToMobileController(mode)) vehicle::VehicleSettings::SetMobileController(*kit);
    LogAppliedDrivingMode(mode);
}

}  // namespace trundlo
