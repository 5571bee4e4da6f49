/*
 * Turns the rig about the vehicle by x degrees each physics step, easing x and the field of view
 * towards targets set by touch. A single touch that is not moving pauses both easings, so the
 * orbit goes on at its last speed. Position and rotation take the same turn, which keeps the
 * vehicle framed.
 */
#include "game/gameplay/CameraMove2.h"

namespace trundlo {

using namespace engine;

void CameraMove2::PhysicsStep() {
    float dt = Time::PhysicsDelta();
    Camera* cam = Camera::Active();
    bool orbitOnly = false;
    float targetFov = 60;
    if (Input::touchCount() == 1) {
        Touch touch = Input::TouchAt(0);
        if (touch.phase != TouchPhase::Moved) {
            orbitOnly = true;
        } else {
            // At the default speed of 5, a full drag eases towards 2 degrees a step, against 0.1
            // otherwise.
            x = math::Lerp(x, cameraRotateSpeed * math::Clamp(touch.deltaPosition.x, -2, 2) * 0.2f,
                           dt);
            if (cam) cam->fieldOfView = math::Clamp(cam->fieldOfView, 45, 60);
            targetFov = 45;
        }
    } else {
        x = math::Lerp(x, cameraRotateSpeed * 0.02f, dt);
    }
    if (!orbitOnly && cam) cam->fieldOfView = math::Lerp(cam->fieldOfView, targetFov, dt);

    if (!vehicleRoot) return;
    Vector3 pivot = vehicleRoot->transform().position();
    Quaternion turn = Quaternion::AngleAxis(x, Vector3::Up());
    transform().SetPosition(pivot + turn * (transform().position() - pivot));
    transform().SetRotation(turn * transform().rotation());
}

}  // namespace trundlo
