#pragma once
// Where a level starts: a fenced yard of its kind, paved flush with the road that leaves it at
// its gate. Every kind has the same ground (kYardWidth by kYardLength, the gate in the middle of
// its +z side) and keeps its lane clear, from the back fence to the gate: the truck stands there
// facing out, the driver behind it, the road runs from there out through the gate. The props
// (sheds, heaps, pumps) stand either side of the lane.
#include <string>
#include <vector>

#include "content/roads/RoadLayout.h"
#include "platform/engine/MeshShape.h"
#include "platform/engine/Node.h"

namespace content {

constexpr float kYardWidth = 30, kYardLength = 36;
constexpr float kYardGateWidth = 12;
// Half the lane's width, kept clear of props the whole length of the yard.
constexpr float kYardLaneHalf = 7;
// The yard's ground stands as a junction's does, just above the road running into it.
constexpr float kPaveLift = 0.004f;

const std::vector<std::string>& StartYardKinds();
bool IsStartYardKind(const std::string& kind);

// In the yard's space: where the truck stands facing the gate, where the driver starts, and
// where the road that leaves the yard begins.
engine::Vector3 YardTruckSpot();
engine::Vector3 YardDriverSpot();
engine::Vector3 YardRoadStart();

// The yard's placement in the level's space, and back.
engine::Vector3 YardToLevel(const StartYardSpec& yard, engine::Vector3 local);
engine::Vector3 LevelToYard(const StartYardSpec& yard, engine::Vector3 p);

// The yard as paved ground, for the road network.
PavedArea YardGround(const StartYardSpec& yard);

// A solid box of the yard's props or fence, in the yard's space (its foot's middle, its size).
struct YardBlock {
    engine::Vector3 at, size;
};
// Every solid box of a yard of `kind`: its props and the runs of its fence.
const std::vector<YardBlock>& YardBlocks(const std::string& kind);
// Metres from `p` (the level's space) to the nearest prop or fence of the yard on the ground; 0
// or less inside one.
float DistanceToYardProps(const StartYardSpec& yard, engine::Vector3 p);

// The yard's ground, props, fence and their colliders as nodes under `parent`.
engine::Node* BuildStartYard(const StartYardSpec& yard, engine::Node* parent);

// A paved slab on the ground, flush with the roads running into it, its sides sunk below the
// ground.
engine::MeshData PavedSlabMesh(const PavedArea& area);

}  // namespace content
