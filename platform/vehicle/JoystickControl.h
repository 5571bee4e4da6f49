#pragma once
// The on-screen joystick: a knob a finger pushes about inside a round base; how far to the side
// it is steers. Let go, the knob springs back to the middle.
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/PointerReceivers.h"

namespace engine {
class Node;
}

namespace vehicle {

class JoystickControl : public engine::Component,
                        public engine::PressReceiver,
                        public engine::ReleaseReceiver,
                        public engine::DragReceiver {
  public:
    engine::Ref<engine::Node> knob;  // moved with the stick; its rest place is the middle

    // Each way -1..1, inside the unit circle; y grows downwards, as on the screen.
    engine::Vector2 stick() const { return stick_; }

    void OnPress(const engine::PointerInfo& e) override;
    void OnRelease(const engine::PointerInfo& e) override;
    void OnDrag(const engine::PointerInfo& e) override;
    void OnDeactivated() override;
    std::string TypeName() const override { return "JoystickControl"; }

  private:
    void PushTo(const engine::PointerInfo& e);
    void Let();
    void Show();

    engine::Vector2 stick_;
    bool held_ = false;
};

}  // namespace vehicle
