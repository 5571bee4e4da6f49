/*
 * Turns its node to look at a camera's position, once at start or on each update, and does nothing
 * without a camera.
 */
#include "game/gameplay/LookAtCamera.h"

namespace trundlo {

void LookAtCamera::Start() {
    if (!lookAtCamera) lookAtCamera = engine::Camera::Active();
    if (lookOnlyOnAwake) Face();
}

void LookAtCamera::Update() {
    if (!lookOnlyOnAwake) Face();
}

void LookAtCamera::Face() {
    if (auto* cam = lookAtCamera.get()) transform().LookAt(cam->transform().position());
}

}  // namespace trundlo
