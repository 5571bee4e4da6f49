#pragma once
// The on-foot controls of a touch screen, shown while the driver walks in a level: a joystick
// under the left thumb walks (up forward, sideways turns), a drag with the right thumb on the
// free screen turns the walker and so its camera, which rides behind it, and a "GET IN" button
// comes up near the truck's door and gets the driver in, as walking into the door does.
#include <map>

#include "app/frontend/ScreenLayer.h"
#include "app/frontend/ScreenShape.h"
#include "platform/engine/Physics.h"
#include "platform/engine/ui/UiRect.h"

namespace frontend {

struct WalkOutput {
    float forward = 0;  // -1 back .. 1 forward
    float turn = 0;     // -1 left .. 1 right
};

class WalkControls : public ScreenLayer {
  public:
    // How near the door (metres from the walker to its volume) the "GET IN" button comes up.
    static constexpr float kDoorReach = 3;

    void SetScreen(const ScreenShape& screen) { screen_ = screen; }
    // Once a frame: shown while a walker is out in a level that is not paused.
    void Step(float realDt);
    bool visible() const { return visible_; }
    // The door the button gets in at, while it shows; nothing otherwise.
    engine::Collider* door() const;
    WalkOutput output() const { return output_; }

    void Draw(ScreenPainter& painter) override;
    bool PointerDown(int id, engine::Vector2 pos) override;
    void PointerMove(int id, engine::Vector2 pos) override;
    void PointerUp(int id, engine::Vector2 pos) override;

    enum class Part { None, Stick, GetIn, Turn };
    // Where each part is (pixels), inside the safe area; the turn area is its right half.
    engine::Rect RectOf(Part part) const;

  private:
    void Release();
    float Unit() const;

    ScreenShape screen_;
    bool visible_ = false;
    std::map<int, Part> pointers_;
    engine::Vector2 stick_;           // -1..1 each way, y down
    float turnX_ = 0, turnFrom_ = 0;  // the turn drag's pointer now and at the last step
    engine::Ref<engine::Collider> door_;
    WalkOutput output_;
};

}  // namespace frontend
