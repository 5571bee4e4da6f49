/*
 * Holds the steering mode for the whole process, counts the calls made through the setter, and
 * turns a mode into its name.
 */
#include "platform/vehicle/VehicleSettings.h"

namespace vehicle {

MobileController VehicleSettings::mobileController = MobileController::TouchScreen;
int VehicleSettings::setCount = 0;

void VehicleSettings::SetMobileController(MobileController mode) {
    mobileController = mode;
    // Counts a call even when the mode stays the same; a direct write to the field is not counted.
    setCount++;
}

void VehicleSettings::Reset() {
    mobileController = MobileController::TouchScreen;
    setCount = 0;
}

const char* ToString(MobileController mode) {
    switch (mode) {
        case MobileController::TouchScreen:
            return "TouchScreen";
        case MobileController::Gyro:
            return "Gyro";
        case MobileController::SteeringWheel:
            return "SteeringWheel";
        case MobileController::Joystick:
            return "Joystick";
    }
    return "Unknown";
}

}  // namespace vehicle
