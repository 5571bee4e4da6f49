#pragma once
// The one way driving reaches the truck and the walker: keys, a game controller, the on-screen
// controls, the bot and scripts all write a DrivingCommand for the next frame, and the car
// controller and the walker read the frame's command. Nothing written for a frame is a frame
// at rest, so a source that stops (a lost focus, a finished script) can never leave the truck
// driving.
namespace vehicle {

struct DrivingCommand {
    float steer = 0;     // -1 full left .. 1 full right
    float throttle = 0;  // 0..1
    float brake = 0;     // 0..1
    bool handbrake = false;
    float walk = 0;  // on foot: -1 back .. 1 forward
    float turn = 0;  // on foot: -1 left .. 1 right

    // Every value inside its range; a value that is not a number is 0.
    DrivingCommand Clamped() const;
    // Several sources in one frame: each value is the strongest one written (the largest
    // absolute value; of two equally strong, the earlier), the handbrake is held when any
    // source holds it. So a player's key never fights a resting touch control, and two sources
    // pulling opposite ways do not cancel into driving straight.
    DrivingCommand MergedWith(const DrivingCommand& other) const;
};

class DrivingInput {
  public:
    // A source's command for the next frame, merged with what others wrote for it.
    static void Write(const DrivingCommand& command);
    // The command of the frame being stepped.
    static const DrivingCommand& Current();
};

}  // namespace vehicle
