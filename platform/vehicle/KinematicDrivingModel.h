#pragma once
// A simple driving model with no tyres or suspension: speed along the heading rises with the
// throttle, falls with the brake and with rolling drag, and the heading turns with the steering
// in proportion to speed. Enough to drive through trigger volumes; real physics replaces it.
#include "platform/vehicle/DrivingModel.h"

namespace vehicle {

class KinematicDrivingModel : public DrivingModel {
  public:
    float acceleration = 6;  // m/s² at full throttle
    float brakeDeceleration = 12;
    float rollingDrag = 1.5f;  // m/s² with no pedal
    float turnRate = 60;       // degrees per second at full lock and reference speed
    float referenceSpeed = 8;  // m/s at which the full turn rate applies

    void Step(CarController& car, engine::Transform& transform, engine::MovingBody* body,
              float dt) override;
};

}  // namespace vehicle
