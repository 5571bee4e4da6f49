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

// Where a road meets a junction's rim: the bearing of its centre-line there (radians, 0 along
// +z, growing towards +x), the half-angle its carriageway spans on the rim, and whether it gives
// way (a side road, ending in the junction, beside a road that runs on through it).
struct JunctionMouth {
    float bearing = 0, halfAngle = 0;
    bool givesWay = false;
};
std::vector<JunctionMouth> JunctionMouths(const JunctionSpec& junction, const RoadNetwork& network);
// The junction's paint: the roads' edge lines carried round the rim between the mouths, and
// a give-way line of dashes across the mouth of each side road.
engine::MeshData BuildJunctionMarkings(const JunctionSpec& junction, const RoadNetwork& network);
// The bay's painted outline.
engine::MeshData BuildParkingBayMesh(const ParkingBaySpec& bay);
// The paved apron round a bay, which the road to it runs into.
PavedArea ParkingApron(const ParkingBaySpec& bay);

}  // namespace content
