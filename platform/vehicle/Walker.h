#pragma once
// An on-foot character moved by the player's driving command: its walk goes forward and back,
// its turn turns. It moves its body by velocity, so it enters trigger volumes as it walks.
#include "platform/engine/Component.h"
#include "platform/vehicle/WalkerStride.h"

namespace vehicle {

class Walker : public engine::Component {
  public:
    float walkSpeed = 4;    // m/s
    float turnSpeed = 120;  // degrees per second

    void PhysicsStep() override;
    // Swings its limbs with the pace it walked this frame.
    void AfterUpdate() override;
    void OnDeactivated() override;
    std::string TypeName() const override { return "Walker"; }

  private:
    WalkerStride stride_;
};

}  // namespace vehicle
