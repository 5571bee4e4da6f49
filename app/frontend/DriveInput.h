#pragma once
// Turns what the player does at the keyboard, with a game controller and with the on-foot
// touch controls into the player's driving command (DrivingInput), and keys into Input under
// their engine names. In the tilt steering mode the tilt source becomes the device's tilt,
// which the game's on-screen controls steer from.
#include <set>
#include <string>

#include "app/frontend/WalkControls.h"

namespace frontend {

struct PadState {
    float steer = 0;     // left stick x
    float throttle = 0;  // right trigger 0..1
    float brake = 0;     // left trigger 0..1
    bool handbrake = false;
};

class DriveInput {
  public:
    // A key went down or up; forwarded to Input under the same name.
    void SetKey(const std::string& name, bool down);
    // Lets go of every key, as when the window loses the keyboard.
    void ReleaseKeys();
    // Once a frame, before the world steps. `tiltMode`: the level is played with tilt
    // steering, and `tilt` (-1..1) is how far the device is turned.
    void Apply(const PadState& pad, const WalkOutput& walk, bool tiltMode, float tilt);

  private:
    bool Held(const char* key) const { return keys_.count(key) > 0; }
    std::set<std::string, std::less<>> keys_;
    bool tiltWasOn_ = false;
};

}  // namespace frontend
