#include "app/frontend/DriveInput.h"

#include <cmath>

#include "platform/engine/Input.h"

namespace frontend {

using engine::Input;

void DriveInput::SetKey(const std::string& name, bool down) {
    if (name.empty()) return;
    if (down)
        keys_.insert(name);
    else
        keys_.erase(name);
    if (name != "space") Input::SetKey(name, down);
}

void DriveInput::ReleaseKeys() {
    for (const std::string& k : keys_)
        if (k != "space") Input::SetKey(k, false);
    keys_.clear();
}

void DriveInput::Apply(const ControlOutput& screen, const PadState& pad) {
    auto key = [&](const char* a, const char* b) { return Held(a) || Held(b) ? 1.0f : 0.0f; };
    // In tilt mode the controller's stick is the tilt, already in screen.steer.
    float h =
        key("right", "d") - key("left", "a") + screen.steer + (screen.tiltMode ? 0 : pad.steer);
    float v = key("up", "w") - key("down", "s") + screen.pedal + pad.throttle - pad.brake;
    Input::SetAxis("Horizontal", h);
    Input::SetAxis("Vertical", v);
    Input::SetKey("space", Held("space") || screen.handbrake || pad.handbrake);
    if (screen.tiltMode) {
        // A phone held in landscape: gravity down the screen, tipped sideways by the tilt.
        float x = engine::math::Clamp(screen.tilt, -1, 1);
        Input::SetAcceleration({x, -std::sqrt(1 - x * x), 0});
        tiltWasOn_ = true;
    } else if (tiltWasOn_) {
        Input::SetAcceleration({0, -1, 0});
        tiltWasOn_ = false;
    }
}

}  // namespace frontend
