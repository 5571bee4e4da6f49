#include "platform/vehicle/HoldControl.h"

#include <algorithm>

namespace vehicle {

void HoldControl::OnPress(const engine::PointerInfo&) {
    dragged_ = 0;
    if (onHold) onHold(true);
}

void HoldControl::OnRelease(const engine::PointerInfo&) {
    dragged_ = 0;
    if (onHold) onHold(false);
    if (onTurn) onTurn(0);
}

void HoldControl::OnDrag(const engine::PointerInfo& e) {
    if (!onTurn || dragForFullTurn <= 0) return;
    // The wheel stops at full lock, so dragging back turns it at once.
    dragged_ = std::clamp(dragged_ + e.delta.x, -dragForFullTurn, dragForFullTurn);
    onTurn(dragged_ / dragForFullTurn);
}

// A control hidden while held (the controls switch set) must not stay pressed.
void HoldControl::OnDeactivated() {
    if (onHold) onHold(false);
    if (onTurn) onTurn(0);
    dragged_ = 0;
}

}  // namespace vehicle
