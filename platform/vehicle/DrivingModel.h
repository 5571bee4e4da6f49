#pragma once
// How a car moves for given inputs. The controller keeps the state the player sets (engine,
// gear, pedals, steering); a model turns that into motion, so a kinematic stand-in and a real
// raycast vehicle can sit behind the same controller.
namespace engine {
class MovingBody;
class Transform;
}  // namespace engine

namespace vehicle {

class CarController;

class DrivingModel {
  public:
    virtual ~DrivingModel() = default;
    // One physics step: update the car's speed and move its body (or transform) by `dt`.
    virtual void Step(CarController& car, engine::Transform& transform, engine::MovingBody* body,
                      float dt) = 0;
};

}  // namespace vehicle
