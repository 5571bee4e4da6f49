#pragma once
// An on-foot character moved by the input: "Vertical" walks forward and back, "Horizontal"
// turns. It moves its body by velocity, so it enters trigger volumes as it walks.
#include "platform/engine/Component.h"

namespace vehicle {

class Walker : public engine::Component {
  public:
    float walkSpeed = 4;    // m/s
    float turnSpeed = 120;  // degrees per second

    void PhysicsStep() override;
    void OnDeactivated() override;
    std::string TypeName() const override { return "Walker"; }
};

}  // namespace vehicle
