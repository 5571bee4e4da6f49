#pragma once
// The game's steering choices and how they map onto the vehicle kit's mobile steering modes.
#include <functional>
#include <optional>
#include <string>

#include "platform/vehicle/VehicleSettings.h"

namespace trundlo {

// Joystick is ours, past the three the stored values have always meant.
enum class DrivingMode { Steer = 0, Touch = 1, Gyro = 2, Joystick = 3 };

// The kit's mode for a choice; nothing for a value outside the four choices.
std::optional<vehicle::MobileController> ToMobileController(DrivingMode mode);
// "Steer", "Touch", "Gyro", "Joystick", or the number for any other value.
std::string DrivingModeName(DrivingMode mode);

}  // namespace trundlo

namespace engine {
class Button;
}

namespace trundlo {

// Wires the choice buttons of a steering selector to `change` with their choice.
void AddDrivingModeListeners(engine::Button* steerButton, engine::Button* touchButton,
                             engine::Button* gyroButton, engine::Button* joystickButton,
                             std::function<void(DrivingMode)> change);
// The information line a selector logs after applying `mode` (or refusing an unknown value).
void LogAppliedDrivingMode(DrivingMode mode);

}  // namespace trundlo
