/*
 * Builds the world and truck the driving tests share, and steps them through game time. SetUp
 * installs Bullet and lays the ground; SpawnTruck then fills the truck, car, body and trigger
 * pointers that Drive, heading and model rely on, so it comes first.
 */
#include "tests/vehicle_physics/TruckRig.h"

#include <cmath>

#include "content/gameplay/TruckTemplates.h"
#include "platform/vehicle/RealPhysics.h"

namespace vehicle_physics_test {

using namespace engine;

void TruckRig::SetUp() {
    EngineTest::SetUp();
    vehicle::UseRealPhysics();
    // Centred half its height down, which puts the surface at y = 0.
    Box("Ground", {0, -0.5f, 0}, {1000, 1, 1000});
}

void TruckRig::TearDown() {
    vehicle::StopRealPhysics();
    EngineTest::TearDown();
}

Node* TruckRig::SpawnTruck(Vector3 at, float yaw) {
    truck = Copy(content::MakeTruckTemplates(content::ContentTrucks())[0], at,
                 Quaternion::FromAngles(0, yaw, 0));
    car = truck->Get<vehicle::CarController>();
    body = truck->Get<MovingBody>();
    // The model is chosen here, so a test wanting the kinematic one must stop real physics before
    // spawning.
    car->SetDrivingModel(vehicle::MakeDrivingModelFor(*car));
    car->StartEngine();
    triggers = truck->Add<TriggerLog>();
    StepSeconds(2);
    return truck;
}

Node* TruckRig::Box(const std::string& name, Vector3 at, Vector3 size, Vector3 euler) {
    Node* o = Node::Create(name);
    o->transform().SetPosition(at);
    o->transform().SetRotation(Quaternion::FromAngles(euler));
    o->Add<BoxCollider>()->size = size;
    return o;
}

Node* TruckRig::Trigger(const std::string& name, Vector3 at, Vector3 size) {
    Node* o = Box(name, at, size);
    o->Get<BoxCollider>()->isTrigger = true;
    return o;
}

// The pedals stay as set after this returns.
void TruckRig::Drive(float throttle, float steer, double seconds, float brake) {
    car->command.throttle = throttle;
    car->command.steer = steer;
    car->command.brake = brake;
    StepSeconds(seconds);
}

float TruckRig::heading() const {
    Vector3 f = truck->transform().forward();
    return std::atan2(f.x, f.z) * math::kDegreesPerRadian;
}

// Null when the car has another kind of model.
vehicle::BulletDrivingModel* TruckRig::model() const {
    return dynamic_cast<vehicle::BulletDrivingModel*>(car->drivingModel());
}

}  // namespace vehicle_physics_test
