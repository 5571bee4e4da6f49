#pragma once
// The solid shapes of the level's roads: the carriageway, kerbs or bridge railings, lane
// markings, junction discs and parking bays. Meshes are in the level's space; the same
// triangles are drawn and stood on.
#include "content/roads/RoadNetwork.h"
#include "platform/engine/MeshShape.h"

namespace content {

constexpr float kRoadTop = 0.04f;  // the carriageway's height above its centre-line points
constexpr float kKerbWidth = 0.35f;
constexpr float kKerbHeight = 0.18f;
constexpr float kRailingHeight = 1.1f;

struct RoadMeshes {
    engine::MeshData surface;   // "road"
    engine::MeshData edges;     // "kerb", or "barrier" on a bridge
    engine::MeshData markings;  // "lane_marking"
};

// Road `index` of the network, its kerbs and markings left out where another road or a
// junction paves the ground.
RoadMeshes BuildRoadMeshes(const RoadSpec& road, const RoadNetwork& network, std::size_t index);
engine::MeshData BuildJunctionMesh(const JunctionSpec& junction);
// The bay's painted outline.
engine::MeshData BuildParkingBayMesh(const ParkingBaySpec& bay);

}  // namespace content
