#pragma once
// The cars kept in order of lane and distance along it, so the car ahead of one and the car
// behind it are its neighbours in the order rather than the nearest of all the others.
#include <cstddef>
#include <vector>

#include "game/gameplay/TrafficCar.h"

namespace trundlo {

struct TrafficNeighbours {
    int ahead = -1;       // the nearest car of the lane at or beyond this one; -1: none
    float gap = 1e9f;     // metres from this car's front to that car's rear
    float behind = 1e9f;  // metres from the rear of this car to the front of the one behind
};

class TrafficOrder {
  public:
    // Orders the cars again after they have moved. From one step to the next they are nearly in
    // order already, so this is about one look a car; a car that has run its lane and started
    // again moves past the rest of its lane.
    void Update(const std::vector<TrafficCar>& cars);
    // The car ahead of `car` and the room behind it, as they stood at the last Update.
    TrafficNeighbours Around(std::size_t car) const;
    // The cars of `lane`, from the start of the lane to its end: positions [first, last) of
    // order().
    void LaneRange(int lane, std::size_t& first, std::size_t& last) const;
    const std::vector<int>& order() const { return order_; }
    // Looks taken by the last Update and Around calls, since the last Update.
    std::size_t looks() const { return looks_; }

  private:
    std::vector<int> order_;         // car indices by (lane, along, index)
    std::vector<std::size_t> rank_;  // each car's position in order_
    std::vector<float> along_;       // each car's distance as ordered
    std::vector<int> lane_;
    mutable std::size_t looks_ = 0;
};

}  // namespace trundlo
