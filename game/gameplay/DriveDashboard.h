#pragma once
// The dashboard while driving: the truck's speed in km/h and its gear, an arrow pointing the
// way to the next target (the shown checkpoint or trailer yard, the hitch while backing onto a
// trailer, else the goal) with how far it is, and a hint once the truck has left the road. The
// way follows the roads when the level says how they run (the arrow then also leads back to
// the road from a field); without them it is the straight line.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/vehicle/CarController.h"

namespace trundlo {

// What the level's roads answer, in world positions; either may be empty (no roads).
struct DashboardRoads {
    // Metres from a point to the nearest carriageway edge; 0 or less on the road.
    std::function<float(engine::Vector3)> distanceOffRoad;
    // Points along the roads from `from` (first) to `to` (last); empty when no road joins them.
    std::function<std::vector<engine::Vector3>(engine::Vector3 from, engine::Vector3 to)> route;
};

// Metres along `way` on the ground.
float GroundLength(const std::vector<engine::Vector3>& way);
// The point of `way` to steer for from `at`: the first one at least `lookAhead` metres away on
// the ground, or the way's end.
engine::Vector3 AimPoint(const std::vector<engine::Vector3>& way, engine::Vector3 at,
                         float lookAhead);
// Degrees on the ground from `forward` round to the direction from `at` to `to`, -180..180,
// positive to the right.
float BearingDegrees(engine::Vector3 at, engine::Vector3 forward, engine::Vector3 to);
// Metres on the ground from `at`, taken to the nearest point of `way`, along the rest of it.
float RemainingLength(const std::vector<engine::Vector3>& way, engine::Vector3 at);
// "80 m", "1.2 km".
std::string DistanceText(float metres);

class DriveDashboard : public engine::Component {
  public:
    engine::Ref<vehicle::CarController> car;  // empty: the level's truck
    engine::Ref<engine::Text> speedText, gearText, distanceText;
    engine::Ref<engine::Node> arrow;  // turned about z: none points up, positive turns it left
    engine::Ref<engine::Node> offRoadHint;
    DashboardRoads roads;
    float offRoadMargin = 2;      // metres past the edge before the hint shows
    float lookAhead = 25;         // metres along the way the arrow aims
    float replanSeconds = 0.25f;  // how often the target and the way are looked at again

    // The target and its distance as last worked out; none when there is nothing left to reach.
    engine::Node* target() const { return target_.get(); }
    float targetMetres() const { return metres_; }
    bool offRoad() const { return offRoad_; }

    void Update() override;
    std::string TypeName() const override { return "DriveDashboard"; }

  private:
    vehicle::CarController* Car();
    engine::Node* ChooseTarget(engine::Vector3 truck, bool reversing) const;
    void Replan(engine::Vector3 at, bool reversing);
    // Whether the target checkpoint, counted, is still ahead of the truck's nose.
    bool StillAhead(const engine::Transform& truck, engine::Vector3 end) const;
    static constexpr float kHoldMetres = 30;  // a truck that turned away lets it go
    // The end of the truck that meets what it drives to: its nose, its tail when reversing.
    engine::Vector3 LeadingEnd(const engine::Transform& truck, bool reversing) const;

    engine::Ref<engine::Node> target_;
    std::vector<engine::Vector3> way_;
    float metres_ = 0;
    bool offRoad_ = false;
    bool reversing_ = false;
    bool holding_ = false;  // on a counted checkpoint the nose has not yet passed
    bool haveOrigin_ = false;
    engine::Vector3 origin_;
    double nextPlan_ = 0;
};

}  // namespace trundlo
