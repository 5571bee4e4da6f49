/*
 * Turns one sample of a controller's axes and buttons into driving controls, reading each through
 * a helper that makes a missing or non-finite value 0 and clamps the rest.
 */
#include "app/web/GamepadMap.h"

#include <algorithm>
#include <cmath>

namespace web {

namespace {

// As the desktop's controller: a resting stick drifts a little off its centre.
constexpr double kStickDeadZone = 0.15;
constexpr std::size_t kLeftStickX = 0;
constexpr std::size_t kButtonA = 0, kLeftTrigger = 6, kRightTrigger = 7;

float At(std::span<const double> values, std::size_t i, double low) {
    if (i >= values.size() || !std::isfinite(values[i])) return 0;
    return static_cast<float>(std::clamp(values[i], low, 1.0));
}

}  // namespace

frontend::PadState PadFromStandardGamepad(std::span<const double> axes,
                                          std::span<const double> buttons) {
    frontend::PadState pad;
    float x = At(axes, kLeftStickX, -1);
    // Past the dead zone the value is not rescaled: 0.1 gives 0, 0.2 stays 0.2. The exact 0
    // matters, as PageFrontend lets the phone's tilt or the pointer steer only then.
    pad.steer = std::fabs(x) < kStickDeadZone ? 0 : x;
    pad.throttle = At(buttons, kRightTrigger, 0);
    pad.brake = At(buttons, kLeftTrigger, 0);
    pad.handbrake = At(buttons, kButtonA, 0) > 0.5f;
    return pad;
}

}  // namespace web
