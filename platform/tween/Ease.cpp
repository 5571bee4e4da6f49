/*
 * Turns linear progress into eased progress with a direct formula for each curve. Both ends are
 * pinned before a curve is chosen, so a finished tween lands exactly on its end value.
 */
#include "platform/tween/Ease.h"

#include <cmath>

namespace tween {

float Evaluate(Ease ease, float t, float s) {
    constexpr float pi = 3.14159265358979f;
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return -t * (t - 2);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::InSine:
            return 1 - std::cos(t * pi / 2);
        case Ease::OutSine:
            return std::sin(t * pi / 2);
        case Ease::InOutSine:
            return -0.5f * (std::cos(pi * t) - 1);
        case Ease::InBack:
            // The curve first dips below 0: with s = 1.70158, t = 0.5 gives about -0.088.
            return t * t * ((s + 1) * t - s);
        case Ease::OutBack: {
            float u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::InOutBack: {
            float s2 = s * 1.525f;
            // Each half runs on its own doubled range, and they meet at 0.5.
            float u = t * 2;
            if (u < 1) return 0.5f * (u * u * ((s2 + 1) * u - s2));
            u -= 2;
            return 0.5f * (u * u * ((s2 + 1) * u + s2) + 2);
        }
        case Ease::OutBounce: {
            // Four parabolas share the factor 2.75 squared, which makes neighbours meet at 1. The
            // later ones bottom out at 0.75, 0.9375 and 0.984375.
            if (t < 1 / 2.75f) return 7.5625f * t * t;
            if (t < 2 / 2.75f) {
                t -= 1.5f / 2.75f;
                return 7.5625f * t * t + 0.75f;
            }
            if (t < 2.5f / 2.75f) {
                t -= 2.25f / 2.75f;
                return 7.5625f * t * t + 0.9375f;
            }
            t -= 2.625f / 2.75f;
            return 7.5625f * t * t + 0.984375f;
        }
    }
    return t;
}

}  // namespace tween
