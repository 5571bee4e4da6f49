#pragma once
// An orbiting camera rig around a vehicle: drifts slowly by itself, turns faster with a
// one-finger horizontal drag.
#include "platform/engine/Engine.h"

namespace trundlo {

class CameraMove2 : public engine::Component {
  public:
    float cameraRotateSpeed = 5;
    engine::Ref<engine::Node> vehicleRoot;
    engine::Ref<engine::Camera> _cam;
    float x = 0;
    float y = 0;

    void PhysicsStep() override;
    std::string TypeName() const override { return "CameraMove2"; }
};

}  // namespace trundlo
