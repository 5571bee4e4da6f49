#pragma once
// The intro's camera move: a slow sweep round the yard, closing in on the showroom truck over
// the intro's length, in game time.
#include "platform/engine/Engine.h"

namespace content {

class IntroFlyby : public engine::Component {
  public:
    engine::Vector3 target{0, 1.2f, 0};
    float length = 12;  // seconds the sweep takes
    float startRadius = 24, endRadius = 11;
    float startHeight = 7, endHeight = 3;
    float sweepDegrees = 140;

    void OnActivated() override {
        elapsed_ = 0;
        Place();
    }
    void Update() override {
        elapsed_ += engine::Time::Delta();
        Place();
    }

  private:
    void Place() {
        float t = length > 0 ? engine::math::Clamp01(elapsed_ / length) : 1.0f;
        float eased = t * t * (3 - 2 * t);
        float angle = (-110 + sweepDegrees * eased) * engine::math::kRadiansPerDegree;
        float radius = engine::math::LerpUnclamped(startRadius, endRadius, eased);
        float height = engine::math::LerpUnclamped(startHeight, endHeight, eased);
        engine::Transform& tr = transform();
        tr.SetPosition(
            target + engine::Vector3{std::sin(angle) * radius, height, -std::cos(angle) * radius});
        tr.LookAt(target);
    }
    float elapsed_ = 0;
};

}  // namespace content
