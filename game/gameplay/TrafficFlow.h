#pragma once
// Traffic on the level's roads, as plain motion on the game clock: cars follow their lane's
// line at a steady cruising speed, keep a gap to the car ahead that grows with speed, slow for
// the bends they see coming, and stop short of the player's truck wherever it stands in their
// lane. Nothing here draws; a driver of the flow moves the cars' nodes to where it says.
#include <vector>

#include "platform/engine/Math.h"

namespace trundlo {

struct TrafficLane {
    std::vector<engine::Vector3> points;  // in driving order, about every two metres
    float halfWidth = 1.8f;               // how far either side of its line the lane reaches
};

struct TrafficCar {
    int lane = 0;
    float along = 0;  // metres along the lane
    float speed = 0;  // metres a second
    engine::Vector3 position, forward{0, 0, 1};
};

// Something in the way: the player's truck, as a circle on the ground.
struct TrafficObstacle {
    engine::Vector3 position;
    float radius = 0;
};

class TrafficFlow {
  public:
    static constexpr float kCarLength = 4.6f;
    static constexpr float kStopShort = 4.0f;  // metres clear of the obstacle's edge

    float cruise = 11;  // metres a second
    float accel = 2.5f, brake = 7;

    void SetLanes(std::vector<TrafficLane> lanes);
    // Cars spread along every lane, one per `spacing` metres, at most `most` in all; none
    // placed within `clear` metres of the obstacle.
    void Populate(float spacing, int most, const TrafficObstacle& keepClear, float clear);
    void Step(float dt, const TrafficObstacle& player);

    const std::vector<TrafficCar>& cars() const { return cars_; }
    const std::vector<TrafficLane>& lanes() const { return lanes_; }
    float LaneLength(int lane) const;
    engine::Vector3 PointAt(int lane, float along) const;
    engine::Vector3 ForwardAt(int lane, float along) const;
    // Metres along the lane to where it first runs into the obstacle, looking `range` ahead.
    float ClearAhead(int lane, float along, float range, const TrafficObstacle& o) const;

  private:
    struct Line {
        std::vector<float> at;  // metres along to each point
    };
    float TargetSpeed(const TrafficCar& car, const TrafficCar* leader, float gap,
                      float clear) const;
    void Place(TrafficCar& car) const;

    std::vector<TrafficLane> lanes_;
    std::vector<Line> lines_;
    std::vector<TrafficCar> cars_;
};

}  // namespace trundlo
