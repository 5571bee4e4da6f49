// Roads from their centre-line points: the curve through them, the meshes drawn and stood on,
// the network the route bot and the level checker ask, and scenery scattered beside them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/roads/RoadMesh.h"
#include "content/roads/RoadNetwork.h"
#include "content/roads/Scenery.h"
#include "platform/engine/Engine.h"
#include "tests/support/EngineTest.h"

namespace {

using content::JunctionSpec;
using content::RoadNetwork;
using content::RoadSpec;
using engine::Vector3;

// The same width is given to each point. The count is read from road.points because the parameter
// has already been moved from.
RoadSpec Road(const std::string& name, std::vector<Vector3> points, float width = 8) {
    RoadSpec road;
    road.name = name;
    road.points = std::move(points);
    road.widths.assign(road.points.size(), width);
    return road;
}

// A bend: north, then east.
RoadSpec Bend() {
    return Road("Bend", {{0, 0, 0}, {0, 0, 40}, {10, 0, 60}, {40, 0, 70}});
}

TEST(CentreLine, PassesThroughEveryPointInStepsOfAboutTwoMetres) {
    RoadSpec road = Bend();
    // Replaces the uniform width with one that narrows, to show that width is carried along the
    // curve: 8 on the first stretch and 4 at the end.
    road.widths = {8, 8, 6, 4};
    auto line = content::SampleCentreLine(road);
    for (Vector3 p : road.points) {
        auto near = content::NearestPoint(line, p);
        EXPECT_LT(near.distance, 1e-3f) << p.x << ", " << p.z;
    }
    // The limit of 2.5 leaves some slack over the nominal two metres.
    for (std::size_t i = 1; i < line.size(); ++i)
        EXPECT_LE(Vector3::Distance(line[i - 1].position, line[i].position), 2.5f);
    EXPECT_FLOAT_EQ(line.back().width, 4);
    EXPECT_NEAR(content::NearestPoint(line, {0, 0, 20}).width, 8, 1e-4f);
    // Longer than the chords, shorter than the way round the corner.
    EXPECT_GT(content::LineLength(line), 40 + std::hypot(10.0f, 20.0f) + std::hypot(30.0f, 10.0f));
    // The chords come to about 94 (40 + 22.4 + 31.6), so the length has to fall between that and
    // 120.
    EXPECT_LT(content::LineLength(line), 120);
}

// The triangles of `mesh` that face along the road (north or south), each checked to face
// away from the middle of the part it closes, `middleOf` its place along the road.
int CapsFacingAway(const engine::MeshData& mesh, float (*middleOf)(float)) {
    int caps = 0;
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
        uint32_t i = mesh.indices[t];
        Vector3 n = mesh.normals[i];
        if (std::fabs(n.z) < 0.99f) continue;
        ++caps;
        float z = mesh.positions[i].z;
        EXPECT_GT(n.z * (z - middleOf(z)), 0) << "the cap at z " << z << " faces inward";
    }
    return caps;
}

TEST(RoadMesh, FacesPointOutwardAndKerbsGiveWayToAJunction) {
    RoadSpec road = Road("Main", {{0, 0, 0}, {0, 0, 100}});
    JunctionSpec junction{{0, 0, 50}, 10};
    RoadNetwork network({road}, {junction});
    content::RoadMeshes meshes = content::BuildRoadMeshes(road, network, 0);
    for (const engine::MeshData* mesh : {&meshes.surface, &meshes.edges, &meshes.markings}) {
        ASSERT_FALSE(mesh->indices.empty());
        for (std::size_t t = 0; t < mesh->indices.size(); t += 3) {
            Vector3 a = mesh->positions[mesh->indices[t]],
                    b = mesh->positions[mesh->indices[t + 1]],
                    c = mesh->positions[mesh->indices[t + 2]];
            Vector3 facing = Vector3::Cross(b - a, c - a);
            ASSERT_GT(Vector3::Dot(facing, mesh->normals[mesh->indices[t]]), 0) << "triangle " << t;
        }
    }
    float top = -1e9f;
    for (Vector3 p : meshes.surface.positions) top = std::max(top, p.y);
    EXPECT_FLOAT_EQ(top, content::kRoadTop);
    for (Vector3 p : meshes.edges.positions) {
        EXPECT_GT(std::fabs(p.z - 50), 8) << "no kerb inside the junction";
        EXPECT_NEAR(std::fabs(p.x), 4 + content::kKerbWidth * 0.5f,
                    content::kKerbWidth * 0.5f + 1e-4f);
    }
    // The road is capped at both of its ends; both sides' strips stop short of the junction,
    // so four runs, each capped at both of its. Every cap faces away from what it closes, so
    // the back faces hide and both may be drawn closed.
    EXPECT_TRUE(meshes.surface.closed);
    EXPECT_TRUE(meshes.edges.closed);
    EXPECT_EQ(CapsFacingAway(meshes.surface, [](float) { return 50.0f; }), 2 * 2);
    // (The two at the road's free ends, where the kerbs have come down to the road, close
    // only their foot: one triangle each.)
    EXPECT_EQ(CapsFacingAway(meshes.edges, [](float z) { return z < 50 ? 20.0f : 80.0f; }),
              4 * 2 + 4 * 1);
    road.bridge = true;
    float railing = -1e9f;
    for (Vector3 p : content::BuildRoadMeshes(road, network, 0).edges.positions)
        railing = std::max(railing, p.y);
    EXPECT_FLOAT_EQ(railing, content::kRoadTop + content::kRailingHeight);
}

TEST(RoadMesh, ARaisedBridgeStandsOnPiersWithTheRiverShowingBeneath) {
    RoadSpec road = Road("Bridge", {{0, 0, 0}, {0, 2, 20}, {0, 0, 40}}, 6);
    road.bridge = true;
    road.kerbs = false;
    RoadNetwork network({road}, {});
    auto meshes = content::BuildRoadMeshes(road, network, 0);
    int sideBelowDeck = 0, pierFeet = 0;
    for (Vector3 p : meshes.surface.positions) {
        bool middle = p.z > 14 && p.z < 26;
        if (middle && std::abs(p.x) > 2.99f && p.y < 1.0f) ++sideBelowDeck;
        if (p.z > 4 && p.z < 36 && std::abs(p.x) < 2.9f && p.y < 0) ++pierFeet;
    }
    EXPECT_EQ(sideBelowDeck, 0) << "the deck's sides stop at its underside";
    EXPECT_GT(pierFeet, 0) << "piers stand on the ground under the deck";
    for (Vector3 p : meshes.edges.positions)
        if (p.z > 14 && p.z < 26) {
            EXPECT_GT(p.y, 1.0f) << "the railings stop at the deck too";
        }
}

struct JunctionCase {
    const char* what;
    std::vector<RoadSpec> roads;
    int mouths;
    std::vector<float> givingWay;  // bearings (degrees) of the mouths that give way
};

class JunctionMarkings : public ::testing::TestWithParam<JunctionCase> {};

TEST_P(JunctionMarkings, SideRoadsGiveWayAndTheEdgeLineKeepsOutOfEveryMouth) {
    const JunctionCase& c = GetParam();
    JunctionSpec junction{{0, 0, 0}, 10};
    RoadNetwork network(c.roads, {junction});
    auto mouths = content::JunctionMouths(junction, network);
    ASSERT_EQ(static_cast<int>(mouths.size()), c.mouths) << c.what;
    std::vector<float> giving;
    for (const auto& m : mouths)
        if (m.givesWay) giving.push_back(std::round(m.bearing * 180 / 3.14159265f));
    std::sort(giving.begin(), giving.end());
    EXPECT_EQ(giving, c.givingWay) << c.what;

    // No paint on the rim's line lies across a road's carriageway coming in; give-way dashes
    // lie only in the mouths that give way; and the rim is painted between the mouths.
    auto mesh = content::BuildJunctionMarkings(junction, network);
    int onRim = 0, dashed = 0;
    for (Vector3 p : mesh.positions) {
        float radius = std::hypot(p.x, p.z), bearing = std::atan2(p.x, p.z);
        const content::JunctionMouth* in = nullptr;
        for (const auto& m : mouths)
            if (std::abs(std::remainder(bearing - m.bearing, 2 * 3.14159265f)) < m.halfAngle)
                in = &m;
        if (in) {
            ++dashed;
            EXPECT_TRUE(in->givesWay) << c.what << ": paint across a road that has priority";
        } else {
            ++onRim;  // the edge line, 0.35 m in from the rim as a road's is from its edge
            EXPECT_NEAR(radius, 9.65f, 0.1f) << c.what;
        }
    }
    EXPECT_GT(onRim, 40) << c.what;
    EXPECT_EQ(dashed > 0, !c.givingWay.empty()) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, JunctionMarkings,
    ::testing::Values(
        JunctionCase{
            "a T: the stem gives way to the road running on",
            {Road("Main", {{0, 0, -40}, {0, 0, 40}}), Road("Side", {{0, 0, 0}, {40, 0, 0}})},
            3,
            {90}},
        JunctionCase{"a crossroads of two through roads: no one gives way",
                     {Road("NS", {{0, 0, -40}, {0, 0, 40}}), Road("EW", {{-40, 0, 0}, {40, 0, 0}})},
                     4,
                     {}},
        JunctionCase{"four arms ending in it: the straightest pair runs on",
                     {Road("N", {{0, 0, 0}, {0, 0, 40}}), Road("S", {{0, 0, 0}, {0, 0, -40}}),
                      Road("E", {{0, 0, 0}, {40, 0, 2}})},
                     3,
                     {87}},
        JunctionCase{"a bend of two arms: nothing to give way to",
                     {Road("A", {{0, 0, 0}, {0, 0, 40}}), Road("B", {{0, 0, 0}, {40, 0, 0}})},
                     2,
                     {}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(RoadNetwork, RoutesThroughJunctionsAndWhereARoadEndsOnAnother) {
    RoadSpec main = Road("Main", {{0, 0, 0}, {0, 0, 100}});
    RoadSpec side = Road("Side", {{0, 0, 50}, {60, 0, 50}});      // crosses at a junction
    RoadSpec spur = Road("Spur", {{-3, 0, 80}, {-40, 0, 80}});    // ends on Main
    RoadSpec apart = Road("Apart", {{200, 0, 0}, {200, 0, 50}});  // touches nothing
    // Only Main and Side share a junction. Spur begins at x = -3, within Main's half width of 4,
    // and must be joined from that alone.
    RoadNetwork network({main, side, spur, apart}, {{{0, 0, 50}, 9}});

    auto way = network.Route({0, 0, 2}, {58, 0, 50});
    ASSERT_FALSE(way.empty());
    float length = 0;
    for (std::size_t i = 1; i < way.size(); ++i) length += Vector3::Distance(way[i - 1], way[i]);
    // From z = 2 up to 50 is 48, then from x = 0 to 58 is 58, so about 106 in all.
    EXPECT_NEAR(length, 48 + 58, 3);
    EXPECT_FALSE(network.Route({0, 0, 2}, {-38, 0, 80}).empty());
    // An empty route is the answer when no road connects the two points.
    EXPECT_TRUE(network.Route({0, 0, 2}, {200, 0, 40}).empty());

    EXPECT_LT(network.DistanceOffRoad({3, 0, 20}), 0);
    // Distances count from the road's edge and are negative on it: 10 from the centre line less
    // the half width of 4 is 6.
    EXPECT_NEAR(network.DistanceOffRoad({10, 0, 20}), 6, 1e-3f);
    // The point is 3.6 from the road's last point, so a rounded end of radius 4 would take it in.
    // With a square end it lies 2 beyond.
    EXPECT_NEAR(network.DistanceOffRoad({3, 0, -2}), 2, 1e-3f) << "a road ends square";
    // The point is 2 outside both Main and Side, but 8.5 from the junction's centre, within its
    // radius of 9.
    EXPECT_LT(network.DistanceOffRoad({6, 0, 56}), 0) << "inside the junction";
}

TEST(Scatter, SeededRowsRepeatAndKeepOffEveryRoad) {
    RoadSpec main = Bend();
    RoadSpec cross = Road("Cross", {{-40, 0, 20}, {40, 0, 20}});
    RoadNetwork network({main, cross}, {});
    content::SceneryScatter row{"building", "Bend", 12, 14, "both", 3, 7};
    auto first = content::Scatter(row, network, 0);
    auto again = content::Scatter(row, network, 0);
    ASSERT_FALSE(first.empty());
    ASSERT_EQ(first.size(), again.size());
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(first[i].position.x, again[i].position.x);
    // Room is measured from the item's outer radius, not its middle, and Cross counts too,
    // although the row is laid along Bend.
    for (const content::SceneryItem& item : first)
        EXPECT_GE(network.DistanceOffRoad(item.position), content::SceneryRadius(item));
    row.seed = 8;
    auto other = content::Scatter(row, network, 0);
    EXPECT_NE(other.front().position.x, first.front().position.x);
}

class TreeTrunk : public testing_support::EngineTest {};

// A trunk leaves out the faces nobody sees: never its foot on the ground, and its top only
// where the crown closes over the whole of it.
TEST_F(TreeTrunk, KeepsItsTopOnlyWhereTheCrownDoesNotHideIt) {
    struct Case {
        Vector3 size;  // zero: the tree's own size
        bool topShows;
    };
    for (Case c : {Case{{}, false}, Case{{3, 6, 3}, true}, Case{{0.6f, 2, 0.6f}, true},
                   Case{{0.4f, 9, 0.4f}, false}}) {
        content::SceneryItem item{"tree", {}, 0, c.size};
        engine::Node* tree = content::BuildScenery(item, nullptr);
        engine::MeshShape* trunk = tree->Get<engine::MeshShape>();
        engine::MeshShape* crown = tree->Find("Crown")->Get<engine::MeshShape>();
        ASSERT_TRUE(trunk && trunk->mesh && crown);
        const engine::Transform& t = trunk->transform();
        Vector3 centre = crown->transform().LocalToWorld(crown->offset);
        float radius = crown->size.y * 0.5f;
        int up = 0, down = 0;
        bool rimInsideCrown = true;
        const auto& m = *trunk->mesh;
        for (std::size_t i = 0; i < m.indices.size(); i += 3) {
            Vector3 p = m.positions[m.indices[i]], q = m.positions[m.indices[i + 1]],
                    r = m.positions[m.indices[i + 2]];
            float facing = Vector3::Cross(q - p, r - p).Normalized().y;
            up += facing > 0.99f;
            down += facing < -0.99f;
            for (Vector3 v : {p, q, r}) {
                Vector3 w = t.LocalToWorld(Vector3::Scale(v, trunk->size) + trunk->offset);
                if (v.y > 0.49f && (w - centre).Magnitude() >= radius) rimInsideCrown = false;
            }
        }
        EXPECT_EQ(down, 0) << "the foot stands on the ground";
        EXPECT_EQ(up > 0, c.topShows) << "size " << c.size.x << " by " << c.size.y;
        EXPECT_EQ(rimInsideCrown, !c.topShows) << "the crown hides the top it leaves out";
        engine::World::Get().Destroy(tree);
    }
}
}  // namespace

namespace {

// Looks through every line, as a network without its cells would.
float EveryLineOffRoad(const RoadNetwork& network, Vector3 p, std::size_t except) {
    float best = 1e30f;
    for (std::size_t r = 0; r < network.lines().size(); ++r)
        if (r != except)
            best = std::min(best, content::NearestPoint(network.lines()[r], p).offRoad());
    for (const JunctionSpec& j : network.junctions())
        best = std::min(best, std::hypot(p.x - j.position.x, p.z - j.position.z) - j.radius);
    return best;
}

}  // namespace

TEST(RoadNetwork, TheNearbyCellsAnswerAsLookingThroughEveryLineWould) {
    // Roads of changing width winding across each other, ends in the open, a junction.
    std::vector<RoadSpec> roads;
    for (int r = 0; r < 6; ++r) {
        std::vector<Vector3> points;
        for (int i = 0; i < 30; ++i)
            points.push_back({static_cast<float>(i) * 23 - 300, 0,
                              static_cast<float>(r) * 70 + 40 * std::sin(0.4f * i + r)});
        RoadSpec road = Road("R" + std::to_string(r), points);
        for (std::size_t i = 0; i < road.widths.size(); ++i) road.widths[i] = 4 + (i * 7 + r) % 30;
        roads.push_back(road);
    }
    RoadNetwork network(roads, {{{0, 0, 140}, 12}});
    std::uint32_t seed = 12345;
    auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < 3000; ++i) {
        // Mostly near the roads, some far beyond the cells looked at.
        float spread = i % 10 == 0 ? 3000 : 500;
        Vector3 p{(next() - 0.5f) * 2 * spread, 0, (next() - 0.5f) * 2 * spread + 175};
        std::size_t except = i % 3 == 0 ? static_cast<std::size_t>(i % 6) : RoadNetwork::kNoRoad;
        float expected = EveryLineOffRoad(network, p, except);
        ASSERT_NEAR(network.DistanceOffRoad(p, except), expected, 1e-3f) << p.x << " " << p.z;
        float upTo = next() * 20;
        float bounded = network.DistanceOffRoad(p, except, upTo);
        if (expected < upTo)
            ASSERT_NEAR(bounded, expected, 1e-3f);
        else
            ASSERT_GE(bounded, upTo);
    }
}
