/*
 * Drives a car as a Bullet raycast vehicle. Each Step looks up the vehicle riding on the car's
 * body and, when there is none, has Attach build one with wheels laid out from the body's box
 * collider. It then turns the controller's throttle, brake and steering into wheel force, brake
 * impulse and steering angle, and reports the forward speed back to the controller. Nothing is
 * moved here: the settings take effect when the physics world steps.
 */
#include "platform/vehicle/BulletDrivingModel.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/BulletVehicle.h"
#include "platform/physics/BulletWorld.h"
#include "platform/vehicle/CarController.h"

namespace vehicle {

using engine::Vector3;

namespace {

constexpr float kGravity = 9.81f;

// Drops the sign of a mirrored scale, which would otherwise give the box a negative size.
Vector3 Abs(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

}  // namespace

physics::VehicleSetup WheelLayoutFor(Vector3 centre, Vector3 size, float mass,
                                     const BulletDrivingTuning& t) {
    physics::VehicleSetup setup;
    float halfTrack = std::max(0.1f, size.x * 0.5f - t.trackInset);
    // At most a quarter of the length, so the front axle stays ahead of the rear: a box 2 long has
    // its axles no closer than 1 apart.
    float inset = std::min(t.axleInset, size.z * 0.25f);
    float frontZ = centre.z + size.z * 0.5f - inset;
    float rearZ = centre.z - size.z * 0.5f + inset;
    std::vector<std::pair<float, bool>> axles{{frontZ, true}, {rearZ, false}};
    if (size.z >= t.tandemLength) axles.emplace_back(rearZ + t.tandemSpacing, false);

    int wheels = static_cast<int>(axles.size()) * 2;
    // Hang the wheels so that, sagged under the chassis' weight, they hold the box bottom
    // `rideClearance` above the ground.
    float sag = kGravity / (static_cast<float>(wheels) * t.suspensionStiffness);
    float bottom = centre.y - size.y * 0.5f;
    float hub = bottom - t.rideClearance + t.wheelRadius;
    // The spring hangs from here and, under load, is its rest length less the sag. Bullet
    // multiplies stiffness by the chassis mass, so mass cancels out of the sag: 4 wheels at
    // stiffness 50 give 9.81 / 200, about 0.05.
    float connection = hub + t.suspensionRestLength - sag;
    for (auto [z, front] : axles)
        for (float side : {-1.0f, 1.0f})
            setup.wheels.push_back(
                {{centre.x + side * halfTrack, connection, z}, t.wheelRadius, front, !front});
    setup.suspensionRestLength = t.suspensionRestLength;
    setup.suspensionStiffness = t.suspensionStiffness;
    setup.dampingCompression = t.dampingCompression;
    setup.dampingRelaxation = t.dampingRelaxation;
    setup.frictionSlip = t.frictionSlip;
    setup.rollInfluence = t.rollInfluence;
    // Caps each wheel at a multiple of its even share of the weight: 1000 kg on 4 wheels with a
    // factor of 3 allows about 7358 N each.
    setup.maxSuspensionForce = mass * kGravity * t.maxSuspensionG / static_cast<float>(wheels);
    return setup;
}

BulletDrivingModel::BulletDrivingModel(BulletDrivingTuning tuning) : tuning_(tuning) {}

// Looked up on each call, since the vehicle can vanish with its chassis; null until a Step has
// supplied a body.
physics::BulletVehicle* BulletDrivingModel::vehicle() const {
    physics::BulletWorld* world = physics::BulletWorld::Installed();
    engine::MovingBody* body = body_.get();
    return world && body ? world->VehicleFor(body) : nullptr;
}

bool BulletDrivingModel::tippedOver() const {
    engine::MovingBody* body = body_.get();
    // The up vector's height is the cosine of the lean, so 0.5 means tilted by more than 60
    // degrees.
    return body && body->transform().up().y < 0.5f;
}

physics::BulletVehicle* BulletDrivingModel::Attach(engine::MovingBody& body,
                                                   physics::BulletWorld& world) {
    auto* box = body.node()->Get<engine::BoxCollider>();
    if (!box || box->isTrigger) {
        // Step tries again on each call while there is no vehicle, so the flag keeps the error to
        // a single log line.
        if (!warned_)
            engine::Log::Error("Car '" + body.node()->name +
                               "' has no solid box collider to hang wheels from; it stands still");
        warned_ = true;
        return nullptr;
    }
    Vector3 scale = Abs(body.transform().worldScale());
    float mass = body.mass > 0 ? body.mass : 1.0f;
    physics::VehicleSetup setup = WheelLayoutFor(Vector3::Scale(box->center, scale),
                                                 Vector3::Scale(box->size, scale), mass, tuning_);
    // A car on springs needs its weight on them.
    body.falls = true;
    physics::BulletVehicle* v = world.AddVehicle(&body, setup);
    if (!v) return nullptr;
    // Step divides braking among all the wheels and engine force among the driven ones, so both
    // counts must match the layout just added.
    wheels_ = static_cast<int>(setup.wheels.size());
    drivenWheels_ = static_cast<int>(
        std::count_if(setup.wheels.begin(), setup.wheels.end(), [](auto& w) { return w.driven; }));
    steer_ = 0;
    return v;
}

void BulletDrivingModel::Step(CarController& car, engine::Transform& transform,
                              engine::MovingBody* body, float dt) {
    physics::BulletWorld* world = physics::BulletWorld::Installed();
    if (!world || !body) {
        if (!warned_)
            engine::Log::Error(
                "The Bullet driving model needs an installed Bullet world and a MovingBody on the "
                "car; the car stands still");
        warned_ = true;
        car.speed = 0;
        return;
    }
    body_ = body;
    physics::BulletVehicle* v = world->VehicleFor(body);
    if (!v) v = Attach(*body, *world);
    if (!v) {
        car.speed = 0;
        return;
    }

    // The game moved the truck (respawn, placing it at a trailer): the springs start afresh
    // rather than snapping from their old compression.
    btTransform simulated = v->chassis()->getWorldTransform();
    if (!physics::Near(physics::FromBt(simulated.getOrigin()), transform.position(), 1e-3f) ||
        !physics::Near(physics::FromBt(simulated.getRotation()), transform.rotation(), 1e-4f))
        v->ResetSuspension();

    // Signed: negative while the car rolls backward.
    car.speed = Vector3::Dot(body->velocity, transform.forward());

    const BulletDrivingTuning& t = tuning_;
    float mass = body->mass > 0 ? body->mass : 1.0f;
    float throttle = car.Throttle();
    float brake = car.Brake();
    float direction = car.DriveDirection();
    float topSpeed = car.TopSpeed();
    float accel = direction < 0 ? t.reverseAcceleration : t.acceleration;

    float force = 0;
    if (throttle > 0 && direction != 0 && brake <= 0 && topSpeed > 0) {
        // Speed in the chosen drive direction, positive in reverse gear too when backing up. Power
        // fades to nothing over the last part of the range: with a top speed of 20 and a full
        // power share of 0.8 the band is 4, so 18 gives half power. Rolling the wrong way gives
        // full power.
        float along = car.speed * direction;
        float fadeBand = std::max(0.01f, topSpeed * (1 - t.fullPowerShare));
        float power = std::clamp((topSpeed - along) / fadeBand, 0.0f, 1.0f);
        // Scaling by mass makes the tuned acceleration independent of the car's weight.
        force = direction * mass * accel * throttle * power / static_cast<float>(drivenWheels_);
    }
    // Bullet takes a wheel's brake as the most impulse it may spend per step.
    float deceleration = brake * t.brakeDeceleration;
    if (!car.engineRunning && brake <= 0) deceleration = t.brakeDeceleration;  // parked
    // While no engine force acts, a coasting car is still slowed by at least the rolling drag.
    if (force == 0) deceleration = std::max(deceleration, t.rollingDrag);
    // For example, 5 m/s² on 1000 kg over 0.02 s is 100 N·s, or 25 for each of 4 wheels. Any
    // engine force releases the brakes.
    float brakeImpulse = force == 0 ? deceleration * mass * dt / static_cast<float>(wheels_) : 0;
    v->SetEngineForce(force);
    v->SetBrake(brakeImpulse);

    // Steering lock shrinks as speed grows: with full lock up to 5, a speed of 10 allows half the
    // angle, but never less than the minimum share.
    float speed = std::fabs(car.speed);
    float lockShare =
        std::max(t.minSteerShare, std::min(1.0f, t.fullLockSpeed / std::max(speed, 0.01f)));
    float target = car.Steer() * t.maxSteerAngle * lockShare;
    // The wheels turn towards the target at a limited rate, so a sudden input takes several steps
    // to arrive.
    steer_ = engine::math::StepTowards(steer_, target, t.steerRate * dt);
    v->SetSteering(steer_);
}

}  // namespace vehicle
