/*
 * Passes each button's choice through ChangeDrivingMode to the kit's shared setting, for this run
 * only.
 */
#include "game/controls/DrivingModeManager.h"

namespace trundlo {

using namespace engine;

void DrivingModeManager::Start() {
    Ref<DrivingModeManager> self(this);
    AddDrivingModeListeners(steerButton.get(), TouchButton.get(), gyroButton.get(),
                            joystickButton.get(), [self](DrivingMode m) {
                                // The Ref is tested at each click, so one that finds the component
                                // gone changes nothing.
                                if (self) self->ChangeDrivingMode(m);
                            });
}

void DrivingModeManager::ChangeDrivingMode(DrivingMode newMode) {
    currentDrivingMode = newMode;
    ApplyDrivingMode(newMode);
    Log::Info("Driving mode changed to: " + DrivingModeName(newMode));
}

void DrivingModeManager::ApplyDrivingMode(DrivingMode mode) {
    // An unknown mode leaves the kit's setting untouched.
    if (auto kit = ToMobileController(mode)) vehicle::VehicleSettings::mobileController = *kit;
    LogAppliedDrivingMode(mode);
}

}  // namespace trundlo
