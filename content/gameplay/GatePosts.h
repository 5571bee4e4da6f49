#pragma once
// Where a checkpoint's gate stands: across the carriageway at the checkpoint, its two posts off
// it on either side by a clearance a truck's mirrors pass, whatever the checkpoint's own width
// and however far off the road's middle it was put.
#include "content/gameplay/LevelFile.h"
#include "content/roads/RoadNetwork.h"

namespace content {

// Metres from a post's centre to the carriageway's edge.
constexpr float kGatePostClearance = 1.2f;

struct GatePlace {
    float centre = 0;  // metres along the checkpoint's right from its position
    float span = 0;    // metres between the posts
};

GatePlace PlaceGate(const RoadNetwork& roads, const CheckpointSpec& checkpoint);

}  // namespace content
