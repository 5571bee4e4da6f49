#pragma once
// A driving model on a Bullet raycast vehicle: the controller's pedals, gear and steering
// become engine force, brake and wheel angle on a chassis held up by sprung wheels, so the
// truck rolls, leans, climbs what its wheels reach and can tip over. The wheels are laid out
// from the chassis' box collider: a front axle that steers, and driven rear axles (two for a
// long chassis).
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/vehicle/DrivingModel.h"

namespace physics {
class BulletVehicle;
class BulletWorld;
struct VehicleSetup;
}  // namespace physics

namespace vehicle {

struct BulletDrivingTuning {
    float acceleration = 3.5f;         // m/s² at full throttle, forward
    float reverseAcceleration = 2.5f;  // m/s² at full throttle, reverse gear
    float fullPowerShare = 0.75f;      // of top speed; above it the force fades to none at top
    float brakeDeceleration = 9;       // m/s² at full brake
    float rollingDrag = 0.6f;          // m/s² when coasting
    float maxSteerAngle = 0.6f;        // radians at full lock, at low speed
    float fullLockSpeed = 5;           // m/s up to which full lock is available
    float minSteerShare = 0.25f;       // of full lock left at any speed
    float steerRate = 2.5f;            // radians per second the wheels turn toward the input

    float wheelRadius = 0.5f;
    float rideClearance = 0.35f;  // chassis box bottom above the ground at rest
    float axleInset = 1.3f;       // front and rear axles in from the box ends
    float trackInset = 0.25f;     // wheels in from the box sides
    float tandemLength = 7;       // a chassis this long gets a second rear axle
    float tandemSpacing = 1.4f;
    float suspensionRestLength = 0.5f;
    float suspensionStiffness = 30;
    float dampingCompression = 4.4f;
    float dampingRelaxation = 2.3f;
    float frictionSlip = 2.5f;
    float rollInfluence = 0.1f;
    float maxSuspensionG = 6;  // the suspension holds at most this many times the chassis weight
};

// The wheel layout under a chassis box (centre and size in the chassis' frame) of `mass` kg.
physics::VehicleSetup WheelLayoutFor(engine::Vector3 boxCentre, engine::Vector3 boxSize, float mass,
                                     const BulletDrivingTuning& tuning);

class BulletDrivingModel : public DrivingModel {
  public:
    explicit BulletDrivingModel(BulletDrivingTuning tuning = {});

    void Step(CarController& car, engine::Transform& transform, engine::MovingBody* body,
              float dt) override;

    // The vehicle under the car in the installed world; nullptr before the first step or
    // with no Bullet world.
    physics::BulletVehicle* vehicle() const;
    // Lying on its side or roof: the chassis leans past 60 degrees.
    bool tippedOver() const;
    float steeringAngle() const { return steer_; }
    const BulletDrivingTuning& tuning() const { return tuning_; }

  private:
    physics::BulletVehicle* Attach(engine::MovingBody& body, physics::BulletWorld& world);

    BulletDrivingTuning tuning_;
    engine::Ref<engine::MovingBody> body_;
    int wheels_ = 0, drivenWheels_ = 0;
    float steer_ = 0;
    bool warned_ = false;
};

}  // namespace vehicle
