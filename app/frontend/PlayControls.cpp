#include "app/frontend/PlayControls.h"

#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/vehicle/MobileSteeringControls.h"

namespace frontend {

namespace {
constexpr int kGameplayScene = 2;
}

bool LevelInPlay() {
    return engine::World::Get().ActiveSceneIndex() == kGameplayScene &&
           engine::Time::timeScale() > 0;
}

ControlOutput StepPlayControls(OnScreenControls& controls, float realDt, float tilt) {
    using engine::World;
    bool playing = LevelInPlay();
    // A scene that brings the kit's own control widgets shows those (the router gives them
    // the pointer), also while the game has them hidden (before the engine starts, on the result
    // panels); ours stand in only where there are none.
    bool kitControls = World::Get().FindFirst<vehicle::MobileSteeringControls>(true) != nullptr;
    controls.SetVisible(playing && !kitControls);
    controls.Update(vehicle::VehicleSettings::mobileController, realDt, tilt);
    ControlOutput out = controls.output();
    if (playing && kitControls &&
        vehicle::VehicleSettings::mobileController == vehicle::MobileController::Gyro) {
        out.tiltMode = true;  // the kit's controls steer from the tilt themselves
        out.tilt = tilt;
    }
    return out;
}

}  // namespace frontend
