#pragma once
// A sign or marker that turns to face the camera.
#include "platform/engine/Engine.h"

namespace trundlo {

class LookAtCamera : public engine::Component {
  public:
    engine::Ref<engine::Camera> lookAtCamera;  // the main camera when empty
    bool lookOnlyOnAwake = false;

    void Start() override;
    void Update() override;
    std::string TypeName() const override { return "LookAtCamera"; }

  private:
    void Face();
};

}  // namespace trundlo
