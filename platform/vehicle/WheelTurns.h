#pragma once
// What a vehicle's wheels and brake lamps show, written on their shapes each frame for a
// renderer: the distance rolled turns each wheel by its own radius, the front ones steer with
// the wheel, and the brake lamps light while it brakes or backs.
#include <vector>

#include "platform/engine/MeshShape.h"
#include "platform/engine/Ref.h"

namespace vehicle {

class CarController;

class WheelTurns {
  public:
    void Write(const CarController& car, float dt);

  private:
    void Collect(const CarController& car);

    float rolled_ = 0;  // metres rolled, the radians a one-metre wheel has turned
    // What was last written: a car standing with the wheel and pedals as they were writes
    // nothing again.
    float steer_ = 0;
    bool braking_ = false, written_ = false;
    std::vector<engine::Ref<engine::MeshShape>> shapes_;  // its wheels and brake lamps
};

}  // namespace vehicle
