#pragma once
// An on-screen control that acts while it is held: a pedal, a steering arrow, or the steering
// wheel (which also turns with a horizontal drag and springs back when let go).
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/ui/PointerReceivers.h"

namespace vehicle {

class HoldControl : public engine::Component,
                    public engine::PressReceiver,
                    public engine::ReleaseReceiver,
                    public engine::DragReceiver {
  public:
    std::function<void(bool held)> onHold;
    // For a wheel: the turn from -1 to 1 as the drag moves; empty for pedals and arrows.
    std::function<void(float turn)> onTurn;
    float dragForFullTurn = 200;  // canvas units

    void OnPress(const engine::PointerInfo&) override;
    void OnRelease(const engine::PointerInfo&) override;
    void OnDrag(const engine::PointerInfo& e) override;
    void OnDeactivated() override;
    std::string TypeName() const override { return "HoldControl"; }

  private:
    float dragged_ = 0;
};

}  // namespace vehicle
