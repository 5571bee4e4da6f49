/*
 * Restores the stored steering choice at start, marks it on screen and hands it to the kit. A
 * click takes the same path through ChangeDrivingMode, which also writes the preference first.
 */
#include "game/controls/Setting_controls.h"

#include <string>

namespace trundlo {

using namespace engine;

void Setting_controls::Start() {
    LoadDrivingMode();
    Ref<Setting_controls> self(this);
    AddDrivingModeListeners(steerButton.get(), TouchButton.get(), gyroButton.get(),
                            joystickButton.get(), [self](DrivingMode m) {
                                if (self) self->ChangeDrivingMode(m);
                            });
    // Needs LoadDrivingMode to have run, since it applies the mode read there, not the field's
    // initial Touch.
    ApplyDrivingMode(currentDrivingMode);
}

void Setting_controls::LoadDrivingMode() {
    int stored = Prefs::HasKey(DrivingModeKey) ? Prefs::GetInt(DrivingModeKey)
                                               : static_cast<int>(DrivingMode::Touch);
    // A damaged or foreign value steers with the default rather than with nothing at all.
    if (!ToMobileController(static_cast<DrivingMode>(stored))) {
        Log::Warning("Stored driving mode " + std::to_string(stored) +
                     " is not a steering mode; using Touch");
        // Only the value in memory is replaced; the preference keeps its old number until a choice
        // is made.
        stored = static_cast<int>(DrivingMode::Touch);
    }
    currentDrivingMode = static_cast<DrivingMode>(stored);
    HideOtherButtons(currentDrivingMode);
}

void Setting_controls::ChangeDrivingMode(DrivingMode newMode) {
    currentDrivingMode = newMode;
    Prefs::SetInt(DrivingModeKey, static_cast<int>(newMode));
    Prefs::Save();
    HideOtherButtons(newMode);
    ApplyDrivingMode(newMode);
    Log::Info("Driving mode changed to: " + DrivingModeName(newMode));
}

void Setting_controls::HideOtherButtons(DrivingMode selectedMode) {
    int index = static_cast<int>(selectedMode);
    // Returning before the marks are cleared keeps the current one for an unknown mode, and rules
    // out a negative index below.
    if (!ToMobileController(selectedMode)) return;
    for (auto& mark : SelectedImage)
        if (mark) mark->Activate(false);
    // The list may be shorter than the choices: with three marks, Joystick (3) clears them all and
    // lights none.
    if (index < static_cast<int>(SelectedImage.size()) && SelectedImage[index])
        SelectedImage[index]->Activate(true);
}

void Setting_controls::ApplyDrivingMode(DrivingMode mode) {
    if (auto kit = ToMobileController(mode)) vehicle::VehicleSettings::SetMobileController(*kit);
    LogAppliedDrivingMode(mode);
}

}  // namespace trundlo
