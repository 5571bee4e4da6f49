#pragma once
// Data kept on a trigger for designers; touching the trigger does nothing.
#include "platform/engine/Engine.h"

namespace trundlo {

class RotateOnTrigger : public engine::Component {
  public:
    int index = 0;
    engine::Vector3 rotationValue;
    float duration = 1;
    bool Is_True = false;

    void OnVolumeEnter(engine::Collider&) override {}
    std::string TypeName() const override { return "RotateOnTrigger"; }
};

}  // namespace trundlo
