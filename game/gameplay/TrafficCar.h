#pragma once
// One car of the traffic: where it is on its lane and how it is getting on.
#include "platform/engine/GroundBox.h"
#include "platform/engine/Math.h"

namespace trundlo {

struct TrafficCar {
    int lane = 0;
    float along = 0;  // metres along the lane to the car's middle
    float speed = 0;  // metres a second
    engine::Vector3 position, forward{0, 0, 1};
    float heldFor = 0;     // seconds stood still for the truck
    float giveWay = 0;     // metres of room it backs off to and keeps for the standing truck
    bool backing = false;  // backing this step (or would, were the car behind out of the way)
    engine::GroundBox body() const;
};

}  // namespace trundlo
