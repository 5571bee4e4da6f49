#pragma once
// A Bullet world with a flat ground, and the player's first truck built from the gameplay
// scene's template, driven by the model the real-physics opt-in picks.
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/physics/BulletVehicle.h"
#include "platform/vehicle/BulletDrivingModel.h"
#include "platform/vehicle/CarController.h"
#include "tests/support/EngineTest.h"

namespace vehicle_physics_test {

// Names of the trigger volumes an object entered and left, in order.
class TriggerLog : public engine::Component {
  public:
    std::vector<std::string> entered, left;
    void OnVolumeEnter(engine::Collider& other) override { entered.push_back(other.node()->name); }
    void OnVolumeLeave(engine::Collider& other) override { left.push_back(other.node()->name); }
};

class TruckRig : public testing_support::EngineTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The first garage truck at `at`, facing `yaw`, engine running, settled on its wheels.
    engine::Node* SpawnTruck(engine::Vector3 at = {0, 0, 0}, float yaw = 0);
    engine::Node* Box(const std::string& name, engine::Vector3 at, engine::Vector3 size,
                      engine::Vector3 euler = {});
    engine::Node* Trigger(const std::string& name, engine::Vector3 at, engine::Vector3 size);
    // Holds the pedals and wheel for `seconds` of game time.
    void Drive(float throttle, float steer, double seconds, float brake = 0);

    engine::Vector3 position() const { return truck->transform().position(); }
    float heading() const;  // degrees, 0 along +z, positive toward +x
    vehicle::BulletDrivingModel* model() const;
    physics::BulletVehicle* wheels() const { return model()->vehicle(); }

    engine::Node* truck = nullptr;
    vehicle::CarController* car = nullptr;
    engine::MovingBody* body = nullptr;
    TriggerLog* triggers = nullptr;
};

}  // namespace vehicle_physics_test
