#include "game/menu/MainMenuCamera.h"

namespace trundlo {

using namespace engine;

namespace {
bool PointerHeld() {
    return Input::GetMouseButton(0) || Input::touchCount() > 0;
}

// The pointer's horizontal movement this frame, in the axis units a drag feeds.
float PointerDeltaX() {
    if (Input::touchCount() > 0) return Input::GetTouch(0).deltaPosition.x * 0.1f;
    return Input::GetAxis("Mouse X");
}
}  // namespace

void MainMenuCamera::Start() {
    if (!target) return;
    center_ = target->transform().position();
    transform().LookAt(center_);
}

void MainMenuCamera::Update() {
    float dt = Time::deltaTime();
    if (PointerHeld() && rotatio) {
        float h = Mathf::Clamp(PointerDeltaX(), -2, 2);
        x = Mathf::Lerp(x, cameraRotateSpeed * h, dt * 5);
    } else {
        x = Mathf::Lerp(x, cameraRotateSpeed * 0.02f, dt * 10);
    }
    Quaternion turn = Quaternion::AngleAxis(x, Vector3::Up());
    Transform& t = transform();
    t.SetPosition(center_ + turn * (t.position() - center_));
    t.SetRotation(turn * t.rotation());
}

}  // namespace trundlo
