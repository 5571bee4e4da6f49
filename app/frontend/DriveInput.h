#pragma once
// Turns what the player does (keys, on-screen controls, a game controller) into the engine's
// Input: keys under their engine names, the "Horizontal" and "Vertical" axes, and device
// tilt. The truck and the walker read only these.
#include <set>
#include <string>

#include "app/frontend/OnScreenControls.h"

namespace frontend {

struct PadState {
    float steer = 0;     // left stick x
    float throttle = 0;  // right trigger 0..1
    float brake = 0;     // left trigger 0..1
    bool handbrake = false;
};

class DriveInput {
  public:
    // A key went down or up; forwarded to Input under the same name. "space" is held while
    // the key, the handbrake pedal or the controller's button holds it.
    void SetKey(const std::string& name, bool down);
    // Lets go of every key, as when the window loses the keyboard.
    void ReleaseKeys();
    // Once a frame, before the world steps.
    void Apply(const ControlOutput& screen, const PadState& pad);

  private:
    bool Held(const char* key) const { return keys_.count(key) > 0; }
    std::set<std::string, std::less<>> keys_;
    bool tiltWasOn_ = false;
};

}  // namespace frontend
