/*
 * Works out a new signed speed from pedals and gear, derives the turn from it, tests the pose that
 * would result, and only then commits. With a body the outcome is written as velocities; without
 * one the transform is moved directly. The model holds only tuning, so the motion carried between
 * steps lives in `car.speed`.
 */
#include "platform/vehicle/KinematicDrivingModel.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Node.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Transform.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/SolidBodies.h"

namespace vehicle {

void KinematicDrivingModel::Step(CarController& car, engine::Transform& transform,
                                 engine::MovingBody* body, float dt) {
    float throttle = car.Throttle();
    float brake = car.Brake();
    float direction = car.DriveDirection();
    float topSpeed = car.TopSpeed();

    float speed = car.speed;
    // The product is negative while the car rolls against its gear: at -2 m/s in forward gear,
    // throttle takes the slowing branch until the speed reaches 0.
    if (throttle > 0 && direction != 0 && speed * direction >= 0) {
        speed =
            engine::math::StepTowards(speed, direction * topSpeed, acceleration * throttle * dt);
    } else {
        // Throttle against the rolling direction acts as a brake, as in the kit's gearbox.
        float slowing = brake * brakeDeceleration + rollingDrag +
                        (throttle > 0 ? acceleration * throttle : 0.0f);
        speed = engine::math::StepTowards(speed, 0, slowing * dt);
    }
    if (brake > 0) speed = engine::math::StepTowards(speed, 0, brake * brakeDeceleration * dt);
    // The ratio keeps the sign of the speed, so the yaw reverses when rolling backwards. With the
    // default tuning, full steer gives 30 degrees per second at 4 m/s and -30 at -4 m/s.
    float yawRate = car.Steer() * turnRate * std::clamp(speed / referenceSpeed, -1.0f, 1.0f);
    engine::Vector3 velocity = transform.forward() * speed;
    engine::Quaternion turned =
        engine::Quaternion::FromAngles(0, yawRate * dt, 0) * transform.rotation();
    // Another body's solid box in the way: the car stops against it.
    auto* box = car.node()->Get<engine::BoxCollider>();
    if (box && speed != 0 && RunsIntoBody(*box, transform.position() + velocity * dt, turned)) {
        speed = 0;
        yawRate = 0;
        velocity = engine::Vector3::Zero();
        // The turn is dropped along with the motion, or the car could still swing a corner into
        // the obstacle.
        turned = transform.rotation();
    }
    car.speed = speed;
    if (body) {
        body->velocity = velocity;
        body->angularVelocity = {0, yawRate, 0};
    } else {
        transform.SetPosition(transform.position() + velocity * dt);
        transform.SetRotation(turned);
    }
}

}  // namespace vehicle
