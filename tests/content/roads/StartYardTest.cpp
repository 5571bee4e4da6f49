// The start yard and the ends of roads: a road runs flush into the yard it leaves by the gate,
// and one that ends in the field comes down to the ground rather than standing as a slab.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/roads/RoadMesh.h"
#include "content/roads/RoadNetwork.h"
#include "content/roads/StartYard.h"

namespace {

using content::RoadNetwork;
using content::RoadSpec;
using content::StartYardSpec;
using engine::MeshData;
using engine::Vector3;

RoadSpec Road(std::vector<Vector3> points) {
    RoadSpec road;
    road.name = "Main";
    road.points = std::move(points);
    road.widths.assign(road.points.size(), 8);
    return road;
}

// The highest vertex of `mesh` within `radius` metres of (x, z) on the ground, or nothing.
std::optional<float> TopNear(const MeshData& mesh, float x, float z, float radius) {
    std::optional<float> top;
    for (Vector3 p : mesh.positions)
        if (std::hypot(p.x - x, p.z - z) <= radius) top = std::max(top.value_or(-1e9f), p.y);
    return top;
}

// A yard turned to face north-east, its road leaving by the gate and running on 80 m.
struct YardFixture {
    StartYardSpec yard{"farm", {20, 0, -10}, 45, true};
    Vector3 gate = content::YardToLevel(yard, {0, 0, content::kYardLength / 2});
    RoadSpec road = Road({content::YardToLevel(yard, content::YardRoadStart()), gate,
                          content::YardToLevel(yard, {0, 0, content::kYardLength / 2 + 80})});
    RoadNetwork network{{road}, {}, {content::YardGround(yard)}};
    content::RoadMeshes meshes = content::BuildRoadMeshes(road, network, 0);
    MeshData slab = content::PavedSlabMesh(content::YardGround(yard));
};

TEST(StartYard, TheRoadRunsFlushIntoTheYardAtItsGateAndItsKerbsBeginThere) {
    YardFixture f;
    auto yardTop = TopNear(f.slab, f.gate.x, f.gate.z, 100);  // a flat slab: its top anywhere
    auto roadTop = TopNear(f.meshes.surface, f.gate.x, f.gate.z, 4.1f);
    ASSERT_TRUE(yardTop && roadTop);
    EXPECT_NEAR(*yardTop, *roadTop, 0.005f) << "no step where the road meets the yard";
    EXPECT_NEAR(*roadTop, content::kRoadTop, 1e-4f) << "the road keeps its height to the gate";
    // Inside the yard the road is under its paving: no kerb or paint stands on the yard.
    for (const MeshData* mesh : {&f.meshes.edges, &f.meshes.markings})
        for (Vector3 p : mesh->positions)
            EXPECT_GT(content::DistanceOutside(content::YardGround(f.yard), p), -0.5f)
                << "at " << p.x << ", " << p.z;
    // The yard counts as road: the truck standing in it is on the road.
    Vector3 truck = content::YardToLevel(f.yard, content::YardTruckSpot());
    EXPECT_LE(f.network.DistanceOffRoad(truck), 0);
}

TEST(StartYard, AnEndInTheFieldComesDownToTheGroundWithItsKerbs) {
    YardFixture f;
    // The vertices of the end's cross-section: the carriageway's edge, the kerb beyond it.
    const float end = content::kYardLength / 2 + 80;
    Vector3 edge = content::YardToLevel(f.yard, {4, 0, end}),
            kerb = content::YardToLevel(f.yard, {4 + content::kKerbWidth / 2, 0, end});
    auto surfaceEnd = TopNear(f.meshes.surface, edge.x, edge.z, 0.3f);
    auto kerbEnd = TopNear(f.meshes.edges, kerb.x, kerb.z, 0.3f);
    ASSERT_TRUE(surfaceEnd && kerbEnd);
    EXPECT_LT(*surfaceEnd, 0.01f) << "the carriageway's end is flush with the field";
    EXPECT_LT(*kerbEnd, 0.01f) << "the kerbs come down with it";
    // Away from the end the road and its kerbs have their full height.
    Vector3 mid = content::YardToLevel(f.yard, {0, 0, content::kYardLength / 2 + 40});
    EXPECT_NEAR(TopNear(f.meshes.surface, mid.x, mid.z, 4.1f).value_or(0), content::kRoadTop,
                1e-4f);
    EXPECT_NEAR(TopNear(f.meshes.edges, mid.x, mid.z, 4.6f).value_or(0),
                content::kRoadTop + content::kKerbHeight, 1e-4f);
}

TEST(StartYard, EveryKindKeepsItsLaneAndGateClearAndItsPropsInsideTheFence) {
    for (const std::string& kind : content::StartYardKinds()) {
        SCOPED_TRACE(kind);
        StartYardSpec yard{kind, {0, 0, 0}, 0, true};
        for (const content::YardBlock& b : content::YardBlocks(kind)) {
            EXPECT_LE(std::fabs(b.at.x) + b.size.x / 2, content::kYardWidth / 2 + 0.3f);
            EXPECT_LE(std::fabs(b.at.z) + b.size.z / 2, content::kYardLength / 2 + 0.3f);
        }
        // Down the lane from the road's start to the gate, a truck's half width from everything.
        for (float z = content::YardRoadStart().z; z <= content::kYardLength / 2 + 1; z += 1)
            EXPECT_GE(content::DistanceToYardProps(yard, {0, 0, z}), 4.5f) << "at z " << z;
        EXPECT_GE(content::DistanceToYardProps(yard, content::YardDriverSpot()), 1);
    }
}

}  // namespace
