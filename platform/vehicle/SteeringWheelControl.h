#pragma once
// The on-screen steering wheel: a finger drags it round its centre, as a real wheel is turned,
// up to full lock either way; let go, it turns back to straight ahead. It shows its turn by
// turning its picture.
#include "platform/engine/Component.h"
#include "platform/engine/ui/PointerReceivers.h"

namespace vehicle {

class SteeringWheelControl : public engine::Component,
                             public engine::PressReceiver,
                             public engine::ReleaseReceiver,
                             public engine::DragReceiver {
  public:
    float fullLockDegrees = 180;         // a half turn either way is full lock
    float returnDegreesPerSecond = 540;  // back to centre when let go, in real time

    // -1 full left .. 1 full right.
    float turn() const { return degrees_ / fullLockDegrees; }
    float degrees() const { return degrees_; }
    bool held() const { return held_; }

    void OnPress(const engine::PointerInfo& e) override;
    void OnRelease(const engine::PointerInfo& e) override;
    void OnDrag(const engine::PointerInfo& e) override;
    void Update() override;
    void OnDeactivated() override;
    std::string TypeName() const override { return "SteeringWheelControl"; }

  private:
    // The bearing of the pointer from the wheel's centre, degrees clockwise from the right.
    float BearingOf(const engine::PointerInfo& e) const;
    void Show();

    float degrees_ = 0;
    float lastBearing_ = 0;
    bool held_ = false;
};

}  // namespace vehicle
