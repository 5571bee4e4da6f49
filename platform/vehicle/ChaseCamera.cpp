#include "platform/vehicle/ChaseCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Camera.h"
#include "platform/engine/Node.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace vehicle {

using engine::Quaternion;
using engine::Vector3;

namespace {

// A car that moved this far in one frame was put there: the camera goes with it at once.
constexpr float kPlacedDistance = 10;

}  // namespace

float ChaseCamera::ClearReach(Vector3 pivot, Vector3 along, float length) const {
    // The boom and four lines beside it, a clearance apart across it, so the near plane's
    // corners keep out of what the middle line only grazes.
    Vector3 side = Vector3::Cross(Vector3::Up(), along).Normalized();
    if (side == Vector3::Zero()) side = Vector3::Right();
    Vector3 up = Vector3::Cross(along, side);
    const Vector3 offsets[] = {Vector3::Zero(), side * clearance, side * -clearance, up * clearance,
                               up * -clearance};
    float reach = length;
    for (Vector3 o : offsets)
        if (auto hit = nearby_.FirstHit(pivot + o, pivot + o + along * length))
            reach = std::min(reach, hit->fraction * length - clearance);
    return std::max(0.0f, reach);
}

Vector3 ChaseCamera::OnTheBoom(Vector3 pivot, Vector3 wanted) {
    Vector3 boom = wanted - pivot;
    float length = boom.Magnitude();
    if (length < 1e-3f) return wanted;
    Vector3 along = boom / length;
    // Every line below keeps within a clearance and a half of the boom.
    const float pad = clearance * 1.5f;
    nearby_.Cover({{std::min(pivot.x, wanted.x) - pad, std::min(pivot.y, wanted.y) - pad,
                    std::min(pivot.z, wanted.z) - pad},
                   {std::max(pivot.x, wanted.x) + pad, std::max(pivot.y, wanted.y) + pad,
                    std::max(pivot.z, wanted.z) + pad}});
    float clear = ClearReach(pivot, along, length);
    if (reach_ < 0 || clear <= reach_) {
        reach_ = clear;  // in at once: the lens is never inside a solid
    } else {
        // Out smoothly, most of the way in easeOutSeconds; never past what is clear.
        float rate = 3 / std::max(0.01f, easeOutSeconds);
        reach_ += (clear - reach_) * (1 - std::exp(-rate * engine::Time::Delta()));
        reach_ = std::min(reach_, clear);
    }
    Vector3 at = pivot + along * reach_;
    // Never below the ground under the lens, whatever the boom grazed.
    Vector3 lift{0, clearance, 0};
    if (auto ground = nearby_.FirstHit(at + lift, at - lift)) at.y = ground->point.y + clearance;
    return at;
}

void ChaseCamera::OnActivated() {
    Recentre();
    AfterUpdate();
}

void ChaseCamera::AfterUpdate() {
    if (!playerCar) playerCar = engine::World::Get().FindFirst<CarController>();
    CarController* car = playerCar.get();
    if (!car || !car->isLive()) return;

    engine::Transform& target = car->transform();
    Vector3 carAt = target.position();
    if (cameraMode != modeSeen_ || Vector3::Distance(carAt, carSeen_) > kPlacedDistance) Recentre();
    modeSeen_ = cameraMode;
    carSeen_ = carAt;

    float yaw = target.anglesDegrees().y;
    Quaternion heading = Quaternion::FromAngles(0, yaw, 0);
    if (cameraMode == CameraMode::WHEEL) {
        // A short boom out of the car's side to the wheel.
        Vector3 pivot = carAt + heading * Vector3{0, wheelOffset.y, wheelOffset.z};
        transform().SetPosition(OnTheBoom(pivot, carAt + heading * wheelOffset));
        transform().SetRotation(
            Quaternion::FromAngles(0, yaw + 180, 0));  // looking back along the trailer
    } else {
        Vector3 behind = heading * Vector3{0, 0, -TPSDistance};
        Vector3 pivot = carAt + Vector3{0, boomPivotHeight, 0};
        transform().SetPosition(OnTheBoom(pivot, carAt + behind + Vector3{0, TPSHeight, 0}));
        transform().SetRotation(Quaternion::FromAngles(TPSPitch, yaw, 0));
    }
    if (auto* cam = node()->Get<engine::Camera>()) {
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
