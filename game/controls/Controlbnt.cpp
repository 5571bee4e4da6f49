// The menu settings panel's steering row: its buttons pass the kit's own mode number.
#include "game/menu/MainMenuManager.h"
#include "platform/vehicle/VehicleSettings.h"

namespace trundlo {

using namespace engine;

void MainMenuManager::Controlbnt(int mode) {
    HideEach(controlhighlight);
    Audioclip(0);
    SetShown(At(controlhighlight, mode), true);
    Data().ContolValue(mode);
    // The row offers every kit mode: touch screen, gyro, steering wheel and joystick.
    if (mode >= 0 && mode <= 3)
        vehicle::VehicleSettings::mobileController = static_cast<vehicle::MobileController>(mode);
    FireBaseEvent("Clickcontrolin_setting");
}

}  // namespace trundlo
