#include "app/web/DeviceTilt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace web {

namespace {
// Below this much gravity in the screen's plane the phone lies nearly flat: no roll to read.
constexpr double kLeastInPlane = 2;  // m/s²
// Less than this in all is no reading: gravity alone is 9.8 m/s².
constexpr double kLeastGravity = 1;  // m/s²
}  // namespace

float TiltFromGravity(double gx, double gy, int screenAngle) {
    if (!std::isfinite(gx) || !std::isfinite(gy)) return 0;
    double inPlane = std::hypot(gx, gy);
    if (inPlane < kLeastInPlane) return 0;
    // The screen's right in the device's axes; the sensor reads "up" while at rest, and up leans
    // towards the screen's left as the phone turns clockwise.
    double a = screenAngle * std::numbers::pi / 180;
    double towardsRight = (gx * std::cos(a) - gy * std::sin(a)) / inPlane;
    double full = std::sin(kFullTiltDegrees * std::numbers::pi / 180);
    return static_cast<float>(std::clamp(-towardsRight / full, -1.0, 1.0));
}

bool IsGravityReading(double gx, double gy, double gz) {
    if (!std::isfinite(gx) || !std::isfinite(gy) || !std::isfinite(gz)) return false;
    return std::sqrt(gx * gx + gy * gy + gz * gz) >= kLeastGravity;
}

}  // namespace web
