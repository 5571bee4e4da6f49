#include "app/frontend/DriveInput.h"

#include <cmath>

#include "platform/engine/Input.h"
#include "platform/vehicle/DrivingCommand.h"

namespace frontend {

using engine::Input;
using vehicle::DrivingCommand;
using vehicle::DrivingInput;

void DriveInput::SetKey(const std::string& name, bool down) {
    if (name.empty()) return;
    if (down)
        keys_.insert(name);
    else
        keys_.erase(name);
    Input::SetKey(name, down);
}

void DriveInput::ReleaseKeys() {
    for (const std::string& k : keys_) Input::SetKey(k, false);
    keys_.clear();
}

void DriveInput::Apply(const PadState& pad, const WalkOutput& walk, bool tiltMode, float tilt) {
    auto key = [&](const char* a, const char* b) { return Held(a) || Held(b) ? 1.0f : 0.0f; };
    // The same keys walk the driver and drive the truck; each reads its own part.
    float across = key("right", "d") - key("left", "a");
    float up = key("up", "w"), down = key("down", "s");
    DrivingInput::Write({across, up, down, Held("space"), up - down, across});
    // In tilt mode the controller's stick is the tilt, so it does not steer a second time.
    DrivingInput::Write({tiltMode ? 0 : pad.steer, pad.throttle, pad.brake, pad.handbrake,
                         pad.throttle - pad.brake, pad.steer});
    DrivingInput::Write({0, 0, 0, false, walk.forward, walk.turn});
    if (tiltMode) {
        // A phone held in landscape: gravity down the screen, tipped sideways by the tilt.
        float x = engine::math::Clamp(tilt, -1, 1);
        Input::SetAcceleration({x, -std::sqrt(1 - x * x), 0});
        tiltWasOn_ = true;
    } else if (tiltWasOn_) {
        Input::SetAcceleration({0, -1, 0});
        tiltWasOn_ = false;
    }
}

}  // namespace frontend
