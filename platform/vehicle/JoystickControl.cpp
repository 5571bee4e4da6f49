#include "platform/vehicle/JoystickControl.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Node.h"
#include "platform/engine/ui/UiRect.h"

namespace vehicle {

void JoystickControl::OnPress(const engine::PointerInfo& e) {
    held_ = true;
    PushTo(e);
}

void JoystickControl::OnDrag(const engine::PointerInfo& e) {
    if (held_) PushTo(e);
}

void JoystickControl::OnRelease(const engine::PointerInfo&) {
    Let();
}

void JoystickControl::OnDeactivated() {
    Let();
}

void JoystickControl::Let() {
    held_ = false;
    stick_ = {};
    Show();
}

// Where the finger is, not how far it moved: a finger put down off-centre steers at once.
void JoystickControl::PushTo(const engine::PointerInfo& e) {
    engine::Rect r = engine::TargetBox(e, node()->Get<engine::UiRect>());
    float radius = std::min(r.width, r.height) / 2;
    if (radius <= 0) return;
    engine::Vector2 d = (e.position - r.center()) * (1 / radius);
    float length = std::sqrt(d.x * d.x + d.y * d.y);
    stick_ = length > 1 ? d * (1 / length) : d;
    Show();
}

void JoystickControl::Show() {
    engine::Node* k = knob.get();
    auto* base = node()->Get<engine::UiRect>();
    auto* place = k ? k->Get<engine::UiRect>() : nullptr;
    if (!base || !place) return;
    // The knob stays inside the base: its centre travels the base's radius less its own.
    float travel =
        (std::min(base->size.x, base->size.y) - std::min(place->size.x, place->size.y)) / 2;
    place->offset = stick_ * travel;
}

}  // namespace vehicle
