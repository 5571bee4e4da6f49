#pragma once
// The truck's car controller: engine on and off, pedal and steering inputs, and the gearbox.
// It drives on a DrivingCommand: the player's (DrivingInput, what keys, pad, touch controls,
// the bot and scripts write), merged with its own record; the driving model turns it into
// motion every physics step.
#include <memory>

#include "platform/engine/Component.h"
#include "platform/vehicle/DrivingCommand.h"
#include "platform/vehicle/DrivingModel.h"
#include "platform/vehicle/WheelTurns.h"

namespace vehicle {

// Gear numbers as the dashboard gear button passes them.
enum class Gear { Forward = 0, Neutral = 1, Reverse = 2 };

class CarController : public engine::Component {
  public:
    CarController();

    bool engineRunning = false;
    float maxSpeed = 22;        // m/s forward
    float maxReverseSpeed = 6;  // m/s backwards
    // Whether the player's command drives it; a car of a test rig or a scene of its own
    // drives on `command` alone.
    bool playerDriven = true;
    // Its own record, for whoever drives this car and no other; merged with the player's by the
    // command's rule.
    DrivingCommand command;

    void StartEngine();
    void KillEngine();
    void ChangeGear(int gear);
    Gear gear() const { return gear_; }
    bool inReverse() const { return gear_ == Gear::Reverse; }
    // Which way the throttle drives along the heading: 1 forward, -1 in reverse, 0 in neutral.
    float DriveDirection() const {
        return gear_ == Gear::Reverse ? -1.0f : gear_ == Gear::Neutral ? 0.0f : 1.0f;
    }
    // The top speed for the gear in use.
    float TopSpeed() const { return inReverse() ? maxReverseSpeed : maxSpeed; }

    // Signed speed along the heading, m/s (negative when rolling backwards).
    float speed = 0;
    float speedKmh() const { return speed * 3.6f; }

    // The command in force this frame, and the pedals and steering it gives (no throttle with
    // the engine off; the handbrake brakes fully).
    DrivingCommand Command() const;
    float Throttle() const;
    float Brake() const;
    float Steer() const;

    void SetDrivingModel(std::unique_ptr<DrivingModel> model) { model_ = std::move(model); }
    DrivingModel* drivingModel() const { return model_.get(); }

    void PhysicsStep() override;
    // Turns its wheels and lights its brake lamps for the frame about to be drawn.
    void AfterUpdate() override;
    // A car taken out of the world stops; shown again, it starts from standstill.
    void OnDeactivated() override;
    std::string TypeName() const override { return "CarController"; }

  private:
    Gear gear_ = Gear::Forward;
    std::unique_ptr<DrivingModel> model_;
    WheelTurns wheels_;
};

const char* ToString(Gear gear);

}  // namespace vehicle
