#include "platform/vehicle/SteeringWheelControl.h"

#include <cmath>

#include "platform/engine/Node.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/UiRect.h"
#include "platform/engine/ui/Widgets.h"

namespace vehicle {

float SteeringWheelControl::BearingOf(const engine::PointerInfo& e) const {
    engine::Vector2 c = engine::TargetBox(e, node()->Get<engine::UiRect>()).center();
    // Canvas y points down, so a growing bearing is a clockwise turn as seen.
    return std::atan2(e.position.y - c.y, e.position.x - c.x) * engine::math::kDegreesPerRadian;
}

void SteeringWheelControl::OnPress(const engine::PointerInfo& e) {
    held_ = true;
    lastBearing_ = BearingOf(e);
}

void SteeringWheelControl::OnDrag(const engine::PointerInfo& e) {
    if (!held_) return;
    float bearing = BearingOf(e);
    // The shorter way round, so crossing the left side (where the bearing wraps) turns on.
    float step = std::remainder(bearing - lastBearing_, 360.0f);
    lastBearing_ = bearing;
    degrees_ = engine::math::Clamp(degrees_ + step, -fullLockDegrees, fullLockDegrees);
    Show();
}

void SteeringWheelControl::OnRelease(const engine::PointerInfo&) {
    held_ = false;
}

void SteeringWheelControl::Update() {
    if (held_ || degrees_ == 0) return;
    float back = returnDegreesPerSecond * engine::Time::RealDelta();
    degrees_ = std::fabs(degrees_) <= back ? 0 : degrees_ - std::copysign(back, degrees_);
    Show();
}

// Hidden while held (the controls switch set), it lets go and stands straight.
void SteeringWheelControl::OnDeactivated() {
    held_ = false;
    degrees_ = 0;
    Show();
}

void SteeringWheelControl::Show() {
    if (auto* picture = node()->Get<engine::Image>()) picture->turnDegrees = degrees_;
}

}  // namespace vehicle
