/*
 * Maps a steering choice to the vehicle kit's mode and to a log name, and wires the buttons that
 * make the choice. ToMobileController decides what counts as a known choice: its empty result lets
 * callers reject a value before it reaches the kit. The selectors share the wiring and the log
 * line, and set the kit's mode themselves.
 */
#include "game/controls/DrivingMode.h"

#include <string>

namespace trundlo {

std::optional<vehicle::MobileController> ToMobileController(DrivingMode mode) {
    switch (mode) {
        case DrivingMode::Steer:
            return vehicle::MobileController::SteeringWheel;
        case DrivingMode::Touch:
            return vehicle::MobileController::TouchScreen;
        case DrivingMode::Gyro:
            return vehicle::MobileController::Gyro;
        case DrivingMode::Joystick:
            return vehicle::MobileController::Joystick;
    }
    // Reached only by a number outside 0..3 cast to DrivingMode, such as a stored 7.
    return std::nullopt;
}

std::string DrivingModeName(DrivingMode mode) {
    switch (mode) {
        case DrivingMode::Steer:
            return "Steer";
        case DrivingMode::Touch:
            return "Touch";
        case DrivingMode::Gyro:
            return "Gyro";
        case DrivingMode::Joystick:
            return "Joystick";
    }
    return std::to_string(static_cast<int>(mode));
}

}  // namespace trundlo

#include "platform/engine/Log.h"
#include "platform/engine/ui/Widgets.h"

namespace trundlo {

void AddDrivingModeListeners(engine::Button* steerButton, engine::Button* touchButton,
                             engine::Button* gyroButton, engine::Button* joystickButton,
                             std::function<void(DrivingMode)> change) {
    auto bind = [&](engine::Button* button, DrivingMode mode) {
        // The handler copies `change` and `mode` because it runs on later clicks, when this call's
        // locals are gone. A null button is skipped.
        if (button) button->clicked.Subscribe([change, mode] { change(mode); });
    };
    bind(steerButton, DrivingMode::Steer);
    bind(touchButton, DrivingMode::Touch);
    bind(gyroButton, DrivingMode::Gyro);
    bind(joystickButton, DrivingMode::Joystick);
}

void LogAppliedDrivingMode(DrivingMode mode) {
    if (auto kit = ToMobileController(mode))
        engine::Log::Info("Applied driving mode: " + DrivingModeName(mode) + " (" +
                          vehicle::ToString(*kit) + ")");
    else
        engine::Log::Info("Applied driving mode: none, unknown value " + DrivingModeName(mode));
}

}  // namespace trundlo
