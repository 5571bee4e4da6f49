#pragma once
// The kit's on-screen driving controls for its mobile steering modes: touch buttons, tilt,
// a steering wheel dragged round by the pointer, or a joystick; with gas, brake and handbrake
// pedals on the right. They only produce steer and pedal values; DriveInput feeds them on.
#include <map>

#include "app/frontend/ScreenLayer.h"
#include "platform/engine/ui/UiRect.h"
#include "platform/vehicle/VehicleSettings.h"

namespace frontend {

struct ControlOutput {
    float steer = 0;  // -1 left .. 1 right
    float pedal = 0;  // 1 gas, -1 brake / reverse
    bool handbrake = false;
    bool tiltMode = false;
    float tilt = 0;  // -1 .. 1, in tilt mode
};

class OnScreenControls : public ScreenLayer {
  public:
    static constexpr float kWheelMaxDegrees = 180;  // a full lock either way
    static constexpr float kWheelReturnDegreesPerSecond = 540;

    void SetScreen(int width, int height);
    // Hidden controls release every pointer and output nothing.
    void SetVisible(bool visible);
    bool visible() const { return visible_; }
    // Once a frame: the steering mode, real seconds passed, and the tilt source in -1..1
    // (a game controller's axis, or the mouse's place across the window).
    void Update(vehicle::MobileController mode, float realDt, float tiltSource);
    ControlOutput output() const;
    float wheelDegrees() const { return wheelDegrees_; }

    void Draw(ScreenPainter& painter) override;
    bool PointerDown(int id, engine::Vector2 pos) override;
    void PointerMove(int id, engine::Vector2 pos) override;
    void PointerUp(int id, engine::Vector2 pos) override;

    // Where each control sits on the current screen (pixels).
    enum class Part { None, Left, Right, Gas, Brake, Handbrake, Wheel, Stick };
    engine::Rect RectOf(Part part) const;

  private:
    Part PartAt(engine::Vector2 pos) const;
    bool Shows(Part part) const;
    bool Held(Part part) const;

    vehicle::MobileController mode_ = vehicle::MobileController::TouchScreen;
    int width_ = 1280, height_ = 720;
    bool visible_ = false;
    std::map<int, Part> pointers_;
    float wheelDegrees_ = 0;
    float wheelPointerAngle_ = 0;
    engine::Vector2 stick_;  // -1..1 each way
    float tilt_ = 0;
};

}  // namespace frontend
