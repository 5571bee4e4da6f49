#pragma once
// How the bot drives among traffic, as a player would: on the straight it keeps right of the
// road's middle, out of the way of what comes the other way; behind a car going its way it
// keeps a gap and its speed; a car coming the other way, or standing, it passes on the right
// when the road leaves room, and otherwise slows to stand short of it until it has gone.
#include "app/autoplay/PathFollower.h"
#include "game/gameplay/TrafficFlow.h"

namespace content {
class LevelRoads;
}

namespace app::autoplay {

class TrafficWatch {
  public:
    // Reads the cars ahead on `path` for the truck at `truck` (its solid box on the ground).
    void ReadAhead(const std::vector<trundlo::TrafficCar>& cars, const PathFollower& path,
                   const engine::GroundBox& truck, const content::LevelRoads* roads,
                   const DrivingStyle& style, float dt);
    float aside() const { return aside_; }  // metres right of the path
    float cap() const { return cap_; }      // m/s not to go over

  private:
    static constexpr float kClear = 1e9f;
    // Metres along the path the truck (`shift` right of it) goes before it comes within `room`
    // of the car; kClear when it never does.
    float Reach(const PathFollower& path, const engine::GroundBox& truck, float shift,
                const engine::GroundBox& car, float room) const;
    // Whether the truck, `shift` right of the path from here to `along`, keeps on the road.
    bool RoomRight(const PathFollower& path, float along, float shift,
                   const engine::GroundBox& truck, const content::LevelRoads* roads) const;
    float aside_ = 0, cap_ = 1e9f;
};

}  // namespace app::autoplay
