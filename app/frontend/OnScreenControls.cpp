/*
 * Driving controls that turn pointers into steering, pedal and handbrake values. PointerDown ties
 * a pointer id to the part under it, later moves and the release act on that tie, and output()
 * combines the ties with the wheel angle, stick and tilt. RectOf serves both hit testing and
 * drawing, so a part is pressed where it is seen. Update must run each frame for the wheel to
 * swing back and for a mode change to take hold.
 */
#include "app/frontend/OnScreenControls.h"

#include <cmath>

#include "app/frontend/WidgetPainter.h"

namespace frontend {

using namespace engine;
using vehicle::MobileController;

namespace {

// With y pointing down the screen, angles grow clockwise: 0 is right of the centre and 90 is below
// it. A clockwise drag therefore gives positive degrees, which steer right.
float AngleOf(Vector2 pos, const Rect& r) {
    Vector2 c = r.center();
    return std::atan2(pos.y - c.y, pos.x - c.x) * math::Rad2Deg;
}

bool InCircle(Vector2 p, const Rect& r) {
    Vector2 d = p - r.center();
    float rad = r.width / 2;
    return d.x * d.x + d.y * d.y <= rad * rad;
}

}  // namespace

void OnScreenControls::SetScreen(int width, int height) {
    width_ = width;
    height_ = height;
}

void OnScreenControls::SetVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    // The ties go too, so a finger still down when the controls come back holds nothing until it
    // presses again.
    if (!visible) {
        pointers_.clear();
        stick_ = {};
        wheelDegrees_ = 0;
    }
}

Rect OnScreenControls::RectOf(Part part) const {
    // Sizes are in 720ths of the screen's height, with steering measured from the left edge and
    // pedals from the right. At 1920 by 1080 `u` is 1.5, which puts Gas at x 1665, y 705, 195 wide
    // and 315 high.
    float u = static_cast<float>(height_) / 720.0f, w = static_cast<float>(width_),
          h = static_cast<float>(height_);
    switch (part) {
        case Part::Left:
            return {40 * u, h - 190 * u, 150 * u, 150 * u};
        case Part::Right:
            return {220 * u, h - 190 * u, 150 * u, 150 * u};
        case Part::Wheel:
            return {40 * u, h - 300 * u, 260 * u, 260 * u};
        case Part::Stick:
            return {50 * u, h - 270 * u, 220 * u, 220 * u};
        case Part::Gas:
            return {w - 170 * u, h - 250 * u, 130 * u, 210 * u};
        case Part::Brake:
            return {w - 320 * u, h - 190 * u, 130 * u, 150 * u};
        case Part::Handbrake:
            return {w - 320 * u, h - 300 * u, 130 * u, 90 * u};
        case Part::None:
            break;
    }
    return {};
}

// At most one kind of steering control shows, and none in Gyro mode; the pedals and handbrake
// belong to every mode.
bool OnScreenControls::Shows(Part part) const {
    switch (part) {
        case Part::Left:
        case Part::Right:
            return mode_ == MobileController::TouchScreen;
        case Part::Wheel:
            return mode_ == MobileController::SteeringWheel;
        case Part::Stick:
            return mode_ == MobileController::Joystick;
        case Part::Gas:
        case Part::Brake:
        case Part::Handbrake:
            return true;
        case Part::None:
            break;
    }
    return false;
}

OnScreenControls::Part OnScreenControls::PartAt(Vector2 pos) const {
    for (Part p : {Part::Gas, Part::Brake, Part::Handbrake, Part::Left, Part::Right})
        if (Shows(p) && RectOf(p).Contains(pos)) return p;
    // The wheel and stick are tested as circles, so a press in a corner of their square is not
    // taken.
    for (Part p : {Part::Wheel, Part::Stick})
        if (Shows(p) && InCircle(pos, RectOf(p))) return p;
    return Part::None;
}

bool OnScreenControls::Held(Part part) const {
    for (auto& [id, p] : pointers_)
        if (p == part) return true;
    return false;
}

void OnScreenControls::Update(MobileController mode, float realDt, float tiltSource) {
    // A pointer could otherwise stay tied to a part the new mode does not show. Held pedals are
    // dropped as well and need a fresh press.
    if (mode != mode_) {
        pointers_.clear();
        stick_ = {};
        wheelDegrees_ = 0;
        mode_ = mode;
    }
    // A released wheel turns back at a constant rate and stops exactly at 0 instead of swinging
    // past it. With a step of 5 degrees, 12 goes to 7, 2 and then 0. A negative frame time counts
    // as no time.
    if (!Held(Part::Wheel)) {
        float step = kWheelReturnDegreesPerSecond * std::max(0.0f, realDt);
        wheelDegrees_ = std::fabs(wheelDegrees_) <= step
                            ? 0
                            : wheelDegrees_ - std::copysign(step, wheelDegrees_);
    }
    tilt_ = math::Clamp(tiltSource, -1, 1);
}

ControlOutput OnScreenControls::output() const {
    ControlOutput o;
    if (!visible_) return o;
    switch (mode_) {
        case MobileController::TouchScreen:
            // Both arrows held together cancel out to 0, as gas and brake do below.
            o.steer = (Held(Part::Right) ? 1.0f : 0.0f) - (Held(Part::Left) ? 1.0f : 0.0f);
            break;
        case MobileController::SteeringWheel:
            o.steer = wheelDegrees_ / kWheelMaxDegrees;
            break;
        case MobileController::Joystick:
            o.steer = stick_.x;
            break;
        case MobileController::Gyro:
            o.tiltMode = true;
            o.tilt = tilt_;
            o.steer = tilt_;
            break;
    }
    o.pedal = (Held(Part::Gas) ? 1.0f : 0.0f) - (Held(Part::Brake) ? 1.0f : 0.0f);
    o.handbrake = Held(Part::Handbrake);
    return o;
}

bool OnScreenControls::PointerDown(int id, Vector2 pos) {
    if (!visible_) return false;
    Part p = PartAt(pos);
    if (p == Part::None) return false;
    pointers_[id] = p;
    // Only the grab angle is noted, so the wheel does not jump to the finger; it turns by later
    // movement.
    if (p == Part::Wheel) wheelPointerAngle_ = AngleOf(pos, RectOf(Part::Wheel));
    // The stick does jump to the finger at once. The tie has to be stored first, because
    // PointerMove looks it up.
    if (p == Part::Stick) PointerMove(id, pos);
    return true;
}

void OnScreenControls::PointerMove(int id, Vector2 pos) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    switch (it->second) {
        case Part::Wheel: {
            float a = AngleOf(pos, RectOf(Part::Wheel));
            // Takes the short way round where the angle wraps: from 170 to -170 the plain
            // difference is -340, but this gives 20.
            float d = std::remainder(a - wheelPointerAngle_, 360.0f);
            // Kept up to date even when the wheel is at its stop, so turning back takes effect
            // immediately instead of first undoing the excess.
            wheelPointerAngle_ = a;
            wheelDegrees_ = math::Clamp(wheelDegrees_ + d, -kWheelMaxDegrees, kWheelMaxDegrees);
            break;
        }
        case Part::Stick: {
            Rect r = RectOf(Part::Stick);
            // The offset is measured in radii: on a stick 220 pixels wide, a finger 55 pixels
            // right of centre gives 0.5. Beyond the rim the direction is kept and the length held
            // at 1.
            Vector2 d = (pos - r.center()) * (2.0f / r.width);
            float m = d.Magnitude();
            stick_ = m > 1 ? d * (1 / m) : d;
            break;
        }
        case Part::Left:
        case Part::Right: {
            // A finger sliding from one arrow to the other steers the other way, as on a phone.
            Part p = PartAt(pos);
            // A finger that slides off both arrows keeps holding the last one.
            if (p == Part::Left || p == Part::Right) it->second = p;
            break;
        }
        // Gas, brake and handbrake stay held wherever the finger wanders, until it lifts.
        default:
            break;
    }
}

void OnScreenControls::PointerUp(int id, Vector2) {
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    // The stick centres at once, while the wheel is left for Update to turn back gradually.
    if (it->second == Part::Stick) stick_ = {};
    pointers_.erase(it);
}

void OnScreenControls::Draw(ScreenPainter& painter) {
    if (!visible_) return;
    float u = static_cast<float>(height_) / 720.0f;
    int px = static_cast<int>(30 * u);
    Color pad{0.1f, 0.1f, 0.12f, 1}, held{0.95f, 0.75f, 0.2f, 1}, white = Color::White();
    auto button = [&](Part p, const char* label) {
        if (!Shows(p)) return;
        Rect r = RectOf(p);
        painter.FillRoundedRect(r, 18 * u, Held(p) ? held : pad, 0.55f);
        PaintLabel(painter, label, r, px, white, 1, false, 0.9f);
    };
    button(Part::Left, "\xe2\x97\x80");   // ◀
    button(Part::Right, "\xe2\x96\xb6");  // ▶
    button(Part::Gas, "GAS");
    button(Part::Brake, "BRAKE");
    button(Part::Handbrake, "P");
    if (Shows(Part::Wheel)) {
        Rect r = RectOf(Part::Wheel);
        Vector2 c = r.center();
        float rad = r.width / 2;
        painter.FillEllipse(r, pad, 0.55f);
        painter.FillEllipse({c.x - rad * 0.7f, c.y - rad * 0.7f, rad * 1.4f, rad * 1.4f},
                            {0.3f, 0.3f, 0.32f, 1}, 0.5f);
        // The spokes are 120 degrees apart, and -90 points straight up when the wheel is centred.
        for (float spoke : {-90.0f, 30.0f, 150.0f}) {
            float a = (spoke + wheelDegrees_) * math::Deg2Rad;
            painter.DrawLine(c.x, c.y, c.x + std::cos(a) * rad * 0.9f,
                             c.y + std::sin(a) * rad * 0.9f, 10 * u,
                             Held(Part::Wheel) ? held : white, 0.8f);
        }
    }
    if (Shows(Part::Stick)) {
        Rect r = RectOf(Part::Stick);
        painter.FillEllipse(r, pad, 0.45f);
        float k = r.width * 0.35f;
        // The knob's centre travels the radius less half the knob, so at full deflection its edge
        // just touches the rim.
        Vector2 c = r.center() + stick_ * (r.width / 2 - k / 2);
        painter.FillEllipse({c.x - k / 2, c.y - k / 2, k, k}, Held(Part::Stick) ? held : white,
                            0.8f);
    }
    if (mode_ == MobileController::Gyro) {
        float w = 300 * u, x = static_cast<float>(width_) / 2 - w / 2;
        painter.FillRoundedRect({x, 20 * u, w, 16 * u}, 8 * u, pad, 0.5f);
        // Tilt -1 to 1 maps onto the bar's full width, so 0 sits in the middle; taking off 12
        // units centres the 24 unit dot on that point.
        painter.FillEllipse({x + (tilt_ + 1) / 2 * w - 12 * u, 16 * u, 24 * u, 24 * u}, held, 0.9f);
    }
}

}  // namespace frontend
