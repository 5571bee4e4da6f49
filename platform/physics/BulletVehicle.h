#pragma once
// A raycast vehicle: a chassis body held up by suspension rays, one per wheel.
#include <memory>
#include <vector>

#include "platform/engine/Math.h"

class btRaycastVehicle;
class btRigidBody;
class btDynamicsWorld;
class btVehicleRaycaster;

namespace physics {

struct WheelSetup {
    engine::Vector3 connection;  // chassis-local point the suspension hangs from
    float radius = 0.5f;
    bool front = false;  // front wheels steer
    bool driven = true;
};

struct VehicleSetup {
    std::vector<WheelSetup> wheels;
    float suspensionRestLength = 0.4f;
    float suspensionStiffness = 30;
    float dampingCompression = 4.4f;
    float dampingRelaxation = 2.3f;
    float frictionSlip = 2.5f;
    float rollInfluence = 0.05f;
    float maxSuspensionForce = 60000;

    // Four wheels at the corners of a chassis of the given half width and half length,
    // `drop` below its centre.
    static VehicleSetup FourWheels(float halfWidth, float halfLength, float drop, float radius);
};

class BulletVehicle {
  public:
    BulletVehicle(btDynamicsWorld* world, btRigidBody* chassis, const VehicleSetup& setup);
    ~BulletVehicle();
    BulletVehicle(const BulletVehicle&) = delete;
    BulletVehicle& operator=(const BulletVehicle&) = delete;

    // Force along the chassis' forward axis at each driven wheel (negative reverses).
    void SetEngineForce(float newtons);
    void SetBrake(float force);
    // Steering angle of the front wheels in radians, positive to the right.
    void SetSteering(float radians);

    float SpeedKmh() const;
    int wheelCount() const;
    int WheelsOnGround() const;
    engine::Vector3 WheelPosition(int wheel) const;
    // The chassis' up axis points below the horizon.
    bool IsUpsideDown() const;
    // Puts the chassis upright at `position`, facing `yawDegrees`, at rest.
    void Reset(engine::Vector3 position, float yawDegrees);

    btRigidBody* chassis() const { return chassis_; }
    btRaycastVehicle* raw() const { return vehicle_.get(); }

  private:
    btDynamicsWorld* world_;
    btRigidBody* chassis_;
    std::unique_ptr<btVehicleRaycaster> raycaster_;
    std::unique_ptr<btRaycastVehicle> vehicle_;
    std::vector<bool> driven_, front_;
};

}  // namespace physics
