#pragma once
// Traffic on the level's roads, as plain motion on the game clock: cars follow their lane's
// line at a steady cruising speed, keep a gap to the car ahead that grows with speed, slow for
// the bends they see coming, take junctions one road at a time, and stop short of the player's
// truck wherever it stands in their way, backing off when it waits for them. Nothing here draws; a
// driver of the flow moves the cars' nodes to where it says.
#include <vector>

#include "game/gameplay/TrafficCar.h"
#include "game/gameplay/TrafficJunctions.h"
#include "game/gameplay/TrafficOrder.h"
#include "platform/engine/GroundBox.h"
#include "platform/engine/Math.h"
#include "platform/engine/Polyline.h"

namespace trundlo {

struct TrafficLane {
    std::vector<engine::Vector3> points;  // in driving order, about every two metres
    int road = 0;                         // lanes of one road run side by side, never across
};

// Something in the way: the player's truck as its box on the ground, and its speed.
struct TrafficObstacle {
    engine::GroundBox body;
    float speed = 0;
    static TrafficObstacle None() { return {{{1e6f, 0, 1e6f}, {0, 0, 1}, 0, 0}, 0}; }
};

class TrafficFlow {
  public:
    static constexpr float kCarLength = 4.6f, kCarWidth = 2.1f;
    // How far inside its box on the ground a car's solid box stands at most: a truck against
    // the solid box overlaps the ground box by up to this.
    static constexpr float kSolidInset = 0.15f;
    static constexpr float kStopShort = 4.0f;  // metres clear of the obstacle
    static constexpr float kSideRoom = 0.5f;   // metres kept from it passing alongside
    // A car and the truck waiting for each other would wait for ever: each time the car has
    // stood kYieldAfter seconds for a truck that stands too, it backs off, slowly, kYieldRoom
    // metres further (up to kMostYield), and keeps that room until the truck is out of its way.
    static constexpr float kYieldAfter = 2, kYieldRoom = 8, kMostYield = 32, kBackSpeed = 2;

    float cruise = 11;  // metres a second
    float accel = 2.5f, brake = 7;

    void SetLanes(std::vector<TrafficLane> lanes);
    // Junction boxes, where lanes of different roads cross; after SetLanes.
    void SetJunctions(const std::vector<JunctionBox>& boxes);
    // Cars spread along every lane, one per `spacing` metres, at most `most` in all; none
    // placed within `clear` metres of the obstacle nor inside a junction box.
    void Populate(float spacing, int most, const TrafficObstacle& keepClear, float clear);
    void Step(float dt, const TrafficObstacle& player);

    const std::vector<TrafficCar>& cars() const { return cars_; }
    const std::vector<TrafficLane>& lanes() const { return lanes_; }
    const TrafficJunctions& junctions() const { return junctions_; }
    float LaneLength(int lane) const;
    engine::Vector3 PointAt(int lane, float along) const {
        return lines_[static_cast<std::size_t>(lane)].PointAt(along);
    }
    engine::Vector3 ForwardAt(int lane, float along) const {
        return lines_[static_cast<std::size_t>(lane)].DirectionAt(along);
    }
    // Metres a car with its middle at `along` can move on before it comes within kSideRoom of
    // the obstacle, looking `range` ahead; one behind it, which it only leaves, is not in its
    // way (nor is one it stands on: see ClearOf).
    float ClearAhead(int lane, float along, float range, const TrafficObstacle& o) const;
    // The same, backing.
    float ClearBehind(int lane, float along, float range, const TrafficObstacle& o) const;
    // Where a car leaving its lane by the way it came waits at the lane's end: behind the last
    // of those already waiting there, `room` metres between middles, none of `alongs` (the
    // lane's other cars, from its end back to its start) nearer than that. One look a car.
    static float QueueSpot(float end, const std::vector<float>& alongs, float room);
    // Passes of the inner loops in the last Step: the walks along a lane, the looks for
    // neighbours and the queue walk. What a step costs, counted rather than timed.
    std::size_t lastStepWork() const { return work_; }

  private:
    // `way`: 1 ahead, -1 behind.
    float ClearAlong(int lane, float along, float range, const TrafficObstacle& o, float way) const;
    // The gap from a car at `along` to the obstacle, and whether it overlaps it.
    float BodyGap(int lane, float along, const TrafficObstacle& o) const;
    bool Touching(int lane, float along, const TrafficObstacle& o) const;
    // Whether a car put down at `along` would stand clear of the obstacle, on whichever side.
    bool ClearOf(int lane, float along, const TrafficObstacle& o) const;
    float TargetSpeed(const TrafficCar& car, const TrafficCar* leader, float gap, float room) const;
    void Place(TrafficCar& car) const;
    void WrapAround(std::size_t index, const TrafficObstacle& player);
    void LiftOff(std::size_t index, const TrafficObstacle& player);

    std::vector<TrafficLane> lanes_;
    std::vector<engine::Polyline> lines_;
    std::vector<TrafficCar> cars_;
    TrafficJunctions junctions_;
    TrafficOrder order_;
    mutable std::size_t work_ = 0;
};

}  // namespace trundlo
