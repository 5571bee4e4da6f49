/*
 * Swings the camera around the target's starting position by x each frame, where x eases towards a
 * drag's speed while the pointer is held and towards a slow drift otherwise.
 */
#include "game/menu/MainMenuCamera.h"

namespace trundlo {

using namespace engine;

namespace {
// A drag's movement in pixels becomes turn input at this rate, as a mouse axis reads it.
constexpr float kPixelsToAxis = 0.1f;

bool PointerHeld() {
    return Input::PointerHeld(0) || Input::touchCount() > 0;
}
}  // namespace

float MainMenuCamera::PointerDeltaX() {
    Vector2 mouse = Input::pointerPosition();
    float moved = 0;
    // A touch brings its own movement; a mouse counts only if it was held last frame, so a new
    // press causes no jump.
    if (Input::touchCount() > 0)
        moved = Input::TouchAt(0).deltaPosition.x;
    else if (hadPointer_)
        moved = mouse.x - lastPointer_.x;
    lastPointer_ = mouse;
    hadPointer_ = Input::PointerHeld(0);
    return moved * kPixelsToAxis;
}

void MainMenuCamera::Start() {
    if (!target) return;
    center_ = target->transform().position();
    transform().LookAt(center_);
}

void MainMenuCamera::Update() {
    float dt = Time::Delta();
    float dragged = PointerDeltaX();
    if (PointerHeld() && rotatio) {
        // A 30-pixel drag gives 3, cut to 2, so at the default speed x heads for 10; the idle
        // drift is 0.1.
        float h = math::Clamp(dragged, -2, 2);
        x = math::Lerp(x, cameraRotateSpeed * h, dt * 5);
    } else {
        x = math::Lerp(x, cameraRotateSpeed * 0.02f, dt * 10);
    }
    Quaternion turn = Quaternion::AngleAxis(x, Vector3::Up());
    Transform& t = transform();
    t.SetPosition(center_ + turn * (t.position() - center_));
    t.SetRotation(turn * t.rotation());
}

}  // namespace trundlo
