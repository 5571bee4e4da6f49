#pragma once
// The menu's camera: circles slowly around a target point and turns faster while dragged.
// The turn is per frame, as the menu was tuned that way.
#include "platform/engine/Engine.h"

namespace trundlo {

class MainMenuCamera : public engine::Component {
  public:
    engine::Ref<engine::Node> target;
    bool rotatio = true;
    float cameraRotateSpeed = 5;
    float speedMod = 0.9f;  // unused
    float x = 0;
    float y = 0;  // unused

    void Start() override;
    void Update() override;

  private:
    // The pointer's horizontal movement since the last frame, scaled to turn input.
    float PointerDeltaX();

    engine::Vector3 center_;
    engine::Vector2 lastPointer_;
    bool hadPointer_ = false;
};

}  // namespace trundlo
