#pragma once
// The chase camera: follows the car from behind and above (mode 0) or sits low by a rear
// wheel (mode 2, used while reversing to a trailer). The field of view widens with speed from
// its minimum.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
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

    // The car followed; when empty, the first active car controller in the world.
    engine::Ref<CarController> playerCar;

    void ChangeCamera(CameraMode mode) { cameraMode = mode; }
    void ChangeCamera(int mode) { cameraMode = static_cast<CameraMode>(mode); }

    void AfterUpdate() override;
    std::string TypeName() const override { return "ChaseCamera"; }
};

const char* ToString(CameraMode mode);

}  // namespace vehicle
