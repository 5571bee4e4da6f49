#include "platform/vehicle/HoldControl.h"

namespace vehicle {

void HoldControl::OnPress(const engine::PointerInfo&) {
    if (onHold) onHold(true);
}

void HoldControl::OnRelease(const engine::PointerInfo&) {
    if (onHold) onHold(false);
}

// A control hidden while held (the controls switch set) must not stay pressed.
void HoldControl::OnDeactivated() {
    if (onHold) onHold(false);
}

}  // namespace vehicle
