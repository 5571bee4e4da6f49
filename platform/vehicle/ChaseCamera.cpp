/*
 * Places the camera after the frame's updates from the car's position and yaw, then sets its field
 * of view from speed. The car is searched for only while none is assigned, and the camera stays
 * where it is while that car is not live.
 */
#include "platform/vehicle/ChaseCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Camera.h"
#include "platform/engine/Node.h"
#include "platform/engine/World.h"

namespace vehicle {

using engine::Quaternion;
using engine::Vector3;

void ChaseCamera::AfterUpdate() {
    if (!playerCar) playerCar = engine::World::Get().FindFirst<CarController>();
    CarController* car = playerCar.get();
    if (!car || !car->isLive()) return;

    engine::Transform& target = car->transform();
    // Only yaw is taken, so the truck's pitch and roll on slopes do not tilt the view.
    float yaw = target.eulerAngles().y;
    Quaternion heading = Quaternion::Euler(0, yaw, 0);
    if (cameraMode == CameraMode::WHEEL) {
        transform().SetPosition(target.position() + heading * wheelOffset);
        transform().SetRotation(
            Quaternion::Euler(0, yaw + 180, 0));  // looking back along the trailer
    } else {
        Vector3 behind = heading * Vector3{0, 0, -TPSDistance};
        transform().SetPosition(target.position() + behind + Vector3{0, TPSHeight, 0});
        transform().SetRotation(Quaternion::Euler(TPSPitch, yaw, 0));
    }
    if (auto* cam = node()->Get<engine::Camera>()) {
        // Speed counts the same in reverse. At 11 of 22 m/s the share is 0.5, and a 50 to 70
        // degree range gives 60.
        float speedShare =
            std::clamp(std::fabs(car->speed) / std::max(1.0f, car->maxSpeed), 0.0f, 1.0f);
        cam->fieldOfView =
            TPSMinimumFOV + (std::max(TPSMinimumFOV, TPSMaximumFOV) - TPSMinimumFOV) * speedShare;
    }
}

const char* ToString(CameraMode mode) {
    switch (mode) {
        case CameraMode::TPS:
            return "TPS";
        case CameraMode::FPS:
            return "FPS";
        case CameraMode::WHEEL:
            return "WHEEL";
    }
    return "?";
}

}  // namespace vehicle
