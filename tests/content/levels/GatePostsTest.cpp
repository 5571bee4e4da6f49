// A checkpoint's gate stands across the carriageway with both posts clear of it, in every
// shipped level and wherever a designer puts the checkpoint on a road.
#include "content/gameplay/GatePosts.h"
#include "content/gameplay/LevelCatalog.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;
using content::CheckpointSpec;
using content::RoadNetwork;

// Off the carriageway by about the clearance: a post a truck's mirror passes.
constexpr float kClear = content::kGatePostClearance - 0.1f;

struct Posts {
    Vector3 left, right;
};

Posts PostsOf(const RoadNetwork& roads, const CheckpointSpec& cp) {
    content::GatePlace place = content::PlaceGate(roads, cp);
    Vector3 across = Quaternion::FromAngles(0, cp.at.yaw, 0) * Vector3{1, 0, 0};
    return {cp.at.position + across * (place.centre - place.span / 2),
            cp.at.position + across * (place.centre + place.span / 2)};
}

TEST(GatePosts, StandOffTheRoadWhereverTheCheckpointIsPutOnIt) {
    // A straight road along z, 8 m wide: its carriageway is |x| <= 4.
    content::RoadSpec road{"Main", {{0, 0, -100}, {0, 0, 100}}, {8, 8}};
    RoadNetwork roads({road}, {});
    struct Case {
        const char* what;
        float x, yaw, width;
    };
    for (const Case& c : std::vector<Case>{{"in the middle, as wide as the road", 0, 0, 8},
                                           {"narrower than the road", 0, 0, 4},
                                           {"3 m right of the middle", 3, 0, 6},
                                           {"2.5 m left of the middle", -2.5f, 0, 10},
                                           {"turned 15 degrees", 1, 15, 10}}) {
        CheckpointSpec cp;
        cp.at = {{c.x, 2, 0}, c.yaw};
        cp.size = {c.width, 4, 2};
        Posts p = PostsOf(roads, cp);
        EXPECT_GE(roads.DistanceOffRoad(p.left), kClear) << c.what;
        EXPECT_GE(roads.DistanceOffRoad(p.right), kClear) << c.what;
        EXPECT_LT(p.left.x, -4) << c.what << ": one post each side";
        EXPECT_GT(p.right.x, 4) << c.what << ": one post each side";
    }
    // Off every road it keeps its own width round its place.
    CheckpointSpec field;
    field.at = {{50, 2, 0}, 0};
    field.size = {6, 4, 2};
    content::GatePlace place = content::PlaceGate(roads, field);
    EXPECT_FLOAT_EQ(place.centre, 0);
    EXPECT_FLOAT_EQ(place.span, 7);
}

TEST(GatePosts, EveryShippedGateStandsClearOfTheCarriageway) {
    for (int mode : {1, 2})
        for (int i = 0; i < (mode == 1 ? content::ContentLevelCounts().modeOne
                                       : content::ContentLevelCounts().modeTwo);
             ++i) {
            auto file = content::ReadLevelFile(
                content::LevelFilePath(std::string(TRUNDLO_CONTENT_DIR) + "/levels", mode, i),
                content::GameplayLevelLimits());
            ASSERT_TRUE(file.level) << "mode " << mode << " level " << i;
            RoadNetwork roads(file.level->roads, file.level->junctions);
            for (std::size_t k = 0; k < file.level->checkpoints.size(); ++k) {
                Posts p = PostsOf(roads, file.level->checkpoints[k]);
                EXPECT_GE(roads.DistanceOffRoad(p.left), kClear)
                    << "mode " << mode << " level " << i << " checkpoint " << k;
                EXPECT_GE(roads.DistanceOffRoad(p.right), kClear)
                    << "mode " << mode << " level " << i << " checkpoint " << k;
            }
        }
}

}  // namespace
