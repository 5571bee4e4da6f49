#pragma once
// Easing curves: map a progress t in [0,1] to an eased progress.
namespace tween {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    OutBounce
};

// The library's default ease.
constexpr Ease kDefaultEase = Ease::OutQuad;
constexpr float kDefaultOvershoot = 1.70158f;

float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace tween
