#pragma once
// The level's route as a player drives it: along the roads to the shown checkpoint or
// trailer yard that comes first from where the drive began, backwards onto the trailer once
// the truck stands before it in reverse gear, and at last into the goal's parking bay; minding
// the traffic on the way.
#include "app/autoplay/PathFollower.h"
#include "app/autoplay/TrafficWatch.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/vehicle/CarController.h"

namespace app::autoplay {

class RouteDriver {
  public:
    explicit RouteDriver(DrivingStyle style = {}) : style_(style) {}
    // The pedals and wheel for this step; no target left leaves the brake on.
    Pedals Step(vehicle::CarController& car);
    // The trigger driven for now (empty: none left).
    engine::Node* target() const { return target_.get(); }
    // Metres of road planned so far: the route's length once the goal is reached.
    float plannedMetres() const { return planned_; }

  private:
    engine::Node* ChooseTarget(engine::Vector3 truck, bool reversing);
    void Plan(engine::Vector3 truck, engine::Node* target);

    DrivingStyle style_;
    PathFollower follower_;
    TrafficWatch traffic_;
    engine::Ref<engine::Node> target_;
    bool started_ = false, reversing_ = false;
    engine::Vector3 origin_, last_;
    float planned_ = 0;
};

}  // namespace app::autoplay
