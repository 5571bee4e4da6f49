#pragma once
// The chase camera: follows the car from behind and above (mode 0) or sits low by a rear
// wheel (mode 2, used while reversing to a trailer). The field of view widens with speed from
// its minimum. Behind the car it rides a boom from above the car's middle; where still scenery
// (a wall, a tree, a hill, the ground) stands on the boom, it comes in along it to just short of
// the first hit at once, and eases back out once the way is clear, so the car stays in sight.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SolidRay.h"
#include "platform/vehicle/CarController.h"

namespace vehicle {

enum class CameraMode { TPS = 0, FPS = 1, WHEEL = 2 };

class ChaseCamera : public engine::Component {
  public:
    CameraMode cameraMode = CameraMode::TPS;
    float TPSPitch = 10;                              // degrees looking down
    float TPSDistance = 20;                           // behind the car
    float TPSHeight = 5;                              // above the car
    float TPSMinimumFOV = 50;                         // degrees at standstill
    float TPSMaximumFOV = 70;                         // degrees at top speed
    engine::Vector3 wheelOffset{-2.2f, 1.0f, -3.5f};  // wheel view, in the car's frame

    float boomPivotHeight = 4.5f;  // where the boom starts: over the cab and its load
    float clearance = 0.5f;        // kept between the lens and a solid: the near plane's reach
    float easeOutSeconds = 0.4f;   // how long the boom takes to run most of the way back out

    // The car followed; when empty, the first active car controller in the world.
    engine::Ref<CarController> playerCar;

    void ChangeCamera(CameraMode mode) { cameraMode = mode; }
    void ChangeCamera(int mode) { cameraMode = static_cast<CameraMode>(mode); }
    // The next frame puts the camera where it belongs at once, with no easing out: after the
    // car was put somewhere else (a respawn, a placement).
    void Recentre() { reach_ = -1; }
    // How far out along the boom the camera rides now, in metres (the full boom when clear).
    float boomReach() const { return reach_; }

    // Placed as soon as it comes on, so no frame is drawn from where it was left.
    void OnActivated() override;
    void AfterUpdate() override;
    std::string TypeName() const override { return "ChaseCamera"; }

  private:
    // The lens on the boom from `pivot` to `wanted`, brought in short of what stands on it.
    engine::Vector3 OnTheBoom(engine::Vector3 pivot, engine::Vector3 wanted);
    float ClearReach(engine::Vector3 pivot, engine::Vector3 along, float length) const;

    engine::SolidsNearby nearby_;  // what the boom may meet, gathered now and then
    float reach_ = -1;             // below zero: none yet
    CameraMode modeSeen_ = CameraMode::TPS;
    engine::Vector3 carSeen_;
};

const char* ToString(CameraMode mode);

}  // namespace vehicle
