#pragma once
// A driving command held as a player holds a control: written for every frame while this
// lives (once now for the next frame, then by a frame hook for each one after), and let go
// when it ends.
#include "platform/engine/World.h"
#include "platform/vehicle/DrivingCommand.h"

namespace testing_support {

class HeldCommand {
  public:
    explicit HeldCommand(const vehicle::DrivingCommand& command)
        : hook_(engine::World::Get().AddFrameHook(
              [command] { vehicle::DrivingInput::Write(command); })) {
        vehicle::DrivingInput::Write(command);
    }
    ~HeldCommand() { engine::World::Get().RemoveFrameHook(hook_); }
    HeldCommand(const HeldCommand&) = delete;
    HeldCommand& operator=(const HeldCommand&) = delete;

  private:
    int hook_;
};

}  // namespace testing_support
