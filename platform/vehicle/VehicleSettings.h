#pragma once
// The vehicle kit's settings that live for the whole app run: which on-screen controls steer
// the truck on a phone.
namespace vehicle {

enum class MobileController { TouchScreen = 0, Gyro = 1, SteeringWheel = 2, Joystick = 3 };

class VehicleSettings {
  public:
    // The settings asset's field, written directly by some callers.
    static MobileController mobileController;
    // The kit's operation for the same setting; tells the active controls to switch.
    static void SetMobileController(MobileController mode);
    // How many times the operation was used (for tests).
    static int setCount;
    // Back to the kit's default (touch screen).
    static void Reset();
};

const char* ToString(MobileController mode);

}  // namespace vehicle
