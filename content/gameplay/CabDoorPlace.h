#pragma once
// The get-in place stands on the ground beside the driver's door of the level's truck. A level
// places it at the first truck's door; once the player's own truck is in the level, the place
// moves to that truck's door, as cabs of different shapes have their doors further forward or
// back.
#include <cstddef>
#include <string>

#include "content/gameplay/LevelFile.h"
#include "content/models/TruckShape.h"
#include "platform/engine/Engine.h"

namespace content {

// The node on each truck that marks where its driver steps up to the cab.
inline constexpr const char* kDoorStepNode = "DoorStep";

// That spot in the frame of a truck of `shape`: on the ground, a little out from the driver's
// door, so the ring drawn round it stays clear of the cab.
engine::Vector3 DoorStep(const models::TruckShape& shape);
// The same for a truck standing at `truck`, facing as it does.
Placement DoorStepAt(const Placement& truck, const models::TruckShape& shape);

// On the get-in volume: moves it to the door step of the player's truck once there is one.
class CabDoorPlace : public engine::Component {
  public:
    float lift = 1;  // the volume's middle above the ground

    void Update() override;
    std::string TypeName() const override { return "CabDoorPlace"; }
};

}  // namespace content
