#pragma once
// The showroom truck turns to whichever camera shows it, so a player always sees it from a
// three-quarter front view, and sways slowly either side of that.
#include <cmath>

#include "platform/engine/Engine.h"

namespace content {

class Turntable : public engine::Component {
  public:
    float offsetDegrees = 35;  // off head-on, towards the truck's left side
    float swayDegrees = 20;
    float swaySeconds = 14;  // one slow sway there and back

    void Update() override {
        elapsed_ += engine::Time::Delta();
        engine::Camera* eye = engine::Camera::Active();
        if (!eye) return;
        engine::Vector3 to = eye->transform().position() - transform().position();
        if (to.x * to.x + to.z * to.z < 1e-4f) return;
        float facing = std::atan2(to.x, to.z) * engine::math::kDegreesPerRadian;
        float sway = swayDegrees * std::sin(elapsed_ / swaySeconds * 6.2831853f);
        transform().SetLocalRotation(
            engine::Quaternion::FromAngles(0, facing - offsetDegrees + sway, 0));
    }

  private:
    float elapsed_ = 0;
};

}  // namespace content
