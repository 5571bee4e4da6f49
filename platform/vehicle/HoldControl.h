#pragma once
// An on-screen control that acts while it is held: a pedal or a steering arrow.
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/ui/PointerReceivers.h"

namespace vehicle {

class HoldControl : public engine::Component,
                    public engine::PressReceiver,
                    public engine::ReleaseReceiver {
  public:
    std::function<void(bool held)> onHold;

    void OnPress(const engine::PointerInfo&) override;
    void OnRelease(const engine::PointerInfo&) override;
    void OnDeactivated() override;
    std::string TypeName() const override { return "HoldControl"; }
};

}  // namespace vehicle
